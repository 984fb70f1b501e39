# The same seed gives the same game, in two separate runs, and another seed another.
source "$(dirname "$0")/support.sh"

printf '%s\n' 'mixed-board Top' 'launch game' 'until settled true' 'state' 'bot' 'state' >game.play
play() { "$bin/playtest" --seed "$1" game.play >"$2.log" || fail "the game with seed $1 broke off"; }
play 5 first
play 5 again
play 6 other
cmp first.log again.log || fail "one seed gave two games"
! cmp -s first.log other.log || fail "two seeds gave one game"
