# Shared by the tests in this folder. Each is given the build folder and works in a temporary one.
set -euo pipefail

build=$1
bin=$build/bin
source_root=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../..")
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
cd "$work"

unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$work/home XDG_RUNTIME_DIR=$work SDL_AUDIODRIVER=none
# The graphics driver keeps its memory to the end.
export ASAN_OPTIONS=detect_leaks=0

fail() {
  echo "FAILED: $*"
  tail -n 30 "$work"/*.log
  exit 1
}

# expect STATUS PATTERN COMMAND...: leaves what the command printed in last.log.
expect() {
  local status=0
  "${@:3}" >"$work/last.log" 2>&1 || status=$?
  ((status == $1)) || fail "${*:3}: exit status $status, not $1"
  grep -qE -- "$2" "$work/last.log" || fail "${*:3}: nothing like '$2'"
}

# eventually COMMAND...
eventually() {
  for _ in $(seq 400); do
    "$@" && return
    sleep 0.1
  done
  fail "never true: $*"
}

# A private session bus with the stand-in notification service on it, which writes what it is shown to shown.log.
start_notification_service() {
  dbus-daemon --session --nofork --address "unix:path=$work/bus" 2>bus.log &
  eventually test -S bus
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/bus
  "$bin/notification_service" >shown.log &
  eventually grep -q ready shown.log
}

display_width=800
display_height=800

start_display() {
  Xvfb -displayfd 3 -screen 0 "${display_width}x${display_height}x24" -fbdir "$work" -nolisten tcp -noreset \
    3>display 2>xvfb.log &
  eventually test -s display
  export DISPLAY=:$(<display)
}

# pixel_is X Y RRGGBB: the frame buffer's file ends with the pixels, four bytes each.
pixel_is() {
  local from_end=$((((display_height - $2) * display_width - $1) * 4))
  local offset=$(($(stat -c %s "$work/Xvfb_screen0") - from_end))
  [[ $(od -An -tx4 -j "$offset" -N4 "$work/Xvfb_screen0") == *$3 ]]
}
