# The exit statuses that scripts and the scenario tests rely on.
source "$(dirname "$0")/support.sh"

printf '%s\n' '# a comment' '' 'set a 1' 'expect a 2' 'set a 3' 'kill' 'set a 4' >wrong.play
expect 1 '^\{"ok":false,"error":"a is 1, expected 2"\}$' "$bin/playtest" --data saved wrong.play
expect 0 '^\{"ok":true,"value":1\}$' "$bin/playtest" --data saved <<<'get a'
expect 0 '"ok":false' "$bin/playtest" --data saved <wrong.play
expect 0 '"value":3' "$bin/playtest" --data saved <<<'get a'
expect 0 '"value":null' "$bin/playtest" <<<'get a'
expect 2 '^playtest: --clock' "$bin/playtest" --clock noon

expect 1 'wrong.play:4: FAILED' "$bin/scenario" wrong.play
printf '%s\n' 'set a 1' 'restart' 'not launch nowhere' 'restart' 'expect a 1' >logs.play
expect 1 'logged: missing scene: nowhere' "$bin/scenario" logs.play
