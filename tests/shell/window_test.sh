# A real window, from an installation and in another working directory, answers a real click and ends in good order:
# first one kit button alone, then the game itself.
source "$(dirname "$0")/support.sh"

cmake --install "$build" --prefix installed >install.log
[[ $(cd installed && echo */*) == "bin/popcove share/popcove" ]] || fail "the installation holds more than the game"
cp "$bin/window_probe" installed/bin/
start_display

(cd / && exec "$work/installed/bin/window_probe" --log) 2>probe.log &
probe=$!
x=$((display_width / 2))
y=$((display_height / 2))
eventually pixel_is $x $((y - 150)) 0000ff
xdotool mousemove $x $y click 1
eventually pixel_is $x $((y - 150)) ff0000

# Without a display, so that no message box waits for an answer.
expect 1 'already running' env -u DISPLAY installed/bin/popcove

kill -TERM $probe
wait $probe || fail "exit status $? after SIGTERM"
grep -q 'orderly end' probe.log || fail "SIGTERM skipped the shutdown"
! grep '^error' probe.log || fail "errors were logged"

# The game: a click on the settings button at the top right of the map opens the settings panel. The player is past
# the guides, which would hold the screen on a first start.
printf 'skip-guides\nlaunch main\nwait 1\n' | "$bin/playtest" --data "$work/game" >guides.log
(cd / && exec "$work/installed/bin/popcove" --data "$work/game" --log) 2>game.log &
game=$!
eval "$(xdotool search --sync --onlyvisible --name '^Popcove$' getwindowgeometry --shell)"
settings_open() {
  xdotool mousemove $((X + WIDTH * 1015 / 1080)) $((Y + HEIGHT * 85 / 1920)) click 1
  grep -qs '"PopUp_Open".*"SettingPanel(Clone)"' game/analytics/product.jsonl
}
eventually settings_open

kill -TERM $game
wait $game || fail "the game's exit status was $? after SIGTERM"
! grep '^error' game.log || fail "the game logged errors"
