# A real window, from an installation and in another working directory, answers a real click and ends in good order.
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
