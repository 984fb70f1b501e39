# Closed, the real game leaves its reminders with the user's systemd, whose timer shows each through the desktop's
# notification service exactly as the tables word it; the next start takes them back. systemd-run and systemctl are
# stand-ins that note what they are asked, and the timer goes off at once.
source "$(dirname "$0")/support.sh"

start_notification_service

# Where the user's own systemd would listen.
mkdir -p systemd tools
touch systemd/private
cat >tools/systemd-run <<'TOOL'
#!/bin/bash
printf '%s\n' "$@" >>"$(dirname "$0")/../run.log"
while [[ $1 != -- ]]; do shift; done
shift
exec "$@"
TOOL
cat >tools/systemctl <<'TOOL'
#!/bin/bash
printf '%s\n' "$@" >>"$(dirname "$0")/../stop.log"
TOOL
chmod +x tools/*
export PATH=$work/tools:$PATH

# An installation whose only reminder is an hour after the player leaves, and says what a shell would misread.
cmake --install "$build" --prefix installed >install.log
tables=installed/share/popcove/Json
echo '[{"id": 7, "groupId": 1, "startTime": 60}]' >$tables/cf_notification.json
echo '[{"groupId": 1, "titleLang": "English=Bob'"'"'s $HOME", "messageLang": "English=<Fish> & \"ships\" %n"}]' \
  >$tables/cf_notificationMessage.json

start_display
installed/bin/popcove --data "$work/game" --log 2>game.log &
game=$!
eventually grep -q 'App analytics: ready' game.log
eventually test -s stop.log
grep -qx 'popcove-reminder-[0-9a-f]*-\*\.timer' stop.log || fail "the start took back none of its own"
[[ ! -e run.log ]] || fail "a running game handed reminders over"

kill -TERM $game
wait $game || fail "exit status $? after SIGTERM"
grep -qx -- '--unit=popcove-reminder-[0-9a-f]*-7' run.log || fail "no timer of its own for the reminder"
eventually grep -qF "\"Bob's \$HOME\", '&lt;Fish&gt; &amp; &quot;ships&quot; %n'" shown.log
[[ $(grep -c '^--unit' run.log) == 1 ]] || fail "handed over more than once"
! grep '^error' game.log || fail "errors were logged"

# Without a systemd of the user's own nothing is handed over, and the log says so once.
rm systemd/private
installed/bin/popcove --data "$work/game" --log 2>again.log &
game=$!
eventually grep -q 'App analytics: ready' again.log
kill -TERM $game
wait $game || fail "exit status $? after SIGTERM"
[[ $(grep -c 'no scheduler' again.log) == 1 ]] || fail "the log did not say once that nothing reminds the player"
[[ $(grep -c '^--unit' run.log) == 1 ]] || fail "handed over without a scheduler"
