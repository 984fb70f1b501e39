# A level played in a real window with the mouse alone: the first level is started from the map and shot at, left to
# right across the board, until it is won or lost, and the game records how it ended.
source "$(dirname "$0")/support.sh"

start_display
# Past the guides, which would hold the screen on a first start.
printf 'skip-guides\nlaunch main\nwait 1\n' | "$bin/playtest" --data "$work/game" >guides.log
"$bin/popcove" --data "$work/game" --log 2>game.log &
game=$!
eval "$(xdotool search --sync --onlyvisible --name '^Popcove$' getwindowgeometry --shell)"
events=game/analytics/product.jsonl

# The screen as laid out for 1080 by 1920, fitted into the window and centred.
if ((WIDTH * 1920 > HEIGHT * 1080)); then
  shown_width=$((HEIGHT * 1080 / 1920)) shown_height=$HEIGHT
else
  shown_width=$WIDTH shown_height=$((WIDTH * 1920 / 1080))
fi
left=$((X + (WIDTH - shown_width) / 2))
top=$((Y + (HEIGHT - shown_height) / 2))
# click X Y: at a point of that screen, held for a few frames as a finger would.
click() {
  xdotool mousemove $((left + shown_width * $1 / 1080)) $((top + shown_height * $2 / 1920)) mousedown 1 sleep 0.1 mouseup 1
}
logged() { grep -qs "\"$1\"" "$events"; }

level_opened() {
  click 462 1556 # the first level's node
  sleep 0.5
  click 540 1260 # Play
  logged Level_Start
}
eventually level_opened
# The first level's card on aiming is put away, then the shots.
card_closed() {
  click 540 1342 # Got it
  grep -qs '"PopUp_Close".*"TutorialPanel_Aim(Clone)"' "$events"
}
eventually card_closed
sleep 0.5

ended() { logged Level_End || logged Level_Fail; }
targets=(120 300 460 620 780 960)
for shot in $(seq 60); do
  ended && break
  click "${targets[shot % ${#targets[@]}]}" 700
  sleep 1.5
done
ended || fail "sixty shots and the level has not ended"
grep '"Level_End"\|"Level_Fail"' "$events" | grep -q '"LevelId":1\|"levelId":1' || fail "the end is not the first level's"

kill -TERM $game
wait $game || fail "the game's exit status was $? after SIGTERM"
! grep '^error' game.log || fail "the game logged errors"
