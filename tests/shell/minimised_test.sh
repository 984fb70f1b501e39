# Minimised, the real game sleeps and its reminders reach the desktop's notification service; restored, it plays on.
source "$(dirname "$0")/support.sh"

start_notification_service

# An installation whose only reminder is due as soon as the player leaves.
cmake --install "$build" --prefix installed >install.log
tables=installed/share/popcove/Json
echo '[{"id": 9, "groupId": 1, "startTime": 0}]' >$tables/cf_notification.json
echo '[{"groupId": 1, "titleLang": "English=Ahoy", "messageLang": "English=Fish & ships"}]' \
  >$tables/cf_notificationMessage.json

start_display
installed/bin/popcove --log 2>game.log &
game=$!
eventually grep -q 'App analytics: ready' game.log
window=$(xdotool search --sync --onlyvisible --name '^Popcove$')

# Without a window manager, unmapping a window is what minimises it.
xdotool windowunmap --sync "$window"
eventually grep -q "'Ahoy', 'Fish &amp; ships'" shown.log

# Every frame gives up the processor at least once; a sleeping game wakes once a second.
wakes() { awk '/ctxt_switches/ { sum += $2 } END { print sum }' "/proc/$game/task/$game/status"; }
sleeps() {
  local before
  before=$(wakes)
  sleep 1
  (($(wakes) - before < 5))
}
eventually sleeps

xdotool windowmap --sync "$window"
eventually grep -q 'resumed at' game.log
! sleeps || fail "still asleep after being restored"

kill -TERM $game
wait $game || fail "exit status $? after SIGTERM"
! grep '^error' game.log || fail "errors were logged"
