# The player's binary explains itself in one line when it cannot start.
source "$(dirname "$0")/support.sh"

refuses() {
  expect "$1" "^popcove: .*$2" "$bin/popcove" "${@:3}"
  [[ $(wc -l <last.log) == 1 ]] || fail "more than one line for: ${*:3}"
}

expect 0 '--screen' "$bin/popcove" --help
expect 0 '^Popcove [0-9]+\.[0-9]+' "$bin/popcove" --version
refuses 2 '--fly' --fly
refuses 2 '--data' --data
for size in 720 0x1280 720x99999 720x1280x3 wide; do refuses 2 'WIDTHxHEIGHT' --screen $size; done
refuses 1 '[Dd]isplay' --screen 720x1280
