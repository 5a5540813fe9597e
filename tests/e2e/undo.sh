#!/usr/bin/env bash
# Taking fills back on page 1 as a parent does: a red fill, then a blue one
# in another area; Ctrl+Z makes the blue area white again and leaves the red
# one; Ctrl+Z again leaves the page as its file has it; once more changes
# nothing.
set -euo pipefail
BUNDLE=$1 IMAGES=$2
source "$(dirname "$0")/../lib/desktop.sh"
source "$(dirname "$0")/coloring_helpers.sh"
desktop_start
# The library's stop fails under errexit on a program that has already ended.
trap 'set +e; desktop_stop' EXIT

# Clicks the showing object of role $1 and name $2 in its middle.
click_on() {
  extents_of "$1" "$2" 5 || desktop_fail "no '$2' ($1) on the accessibility bus"
  click_at $((X + W / 2)) $((Y + H / 2))
  pointer_away
}

# Presses Ctrl+Z and waits for the canvas to show picture $1.
undo_shows() {
  xdotool key --clearmodifiers ctrl+z
  wait_canvas_shows "$1" 5
}

app_start "$BUNDLE/Contents/MacOS/Glimmerpage"
wid=$(window_named Glimmerpage) || desktop_fail "the coloring window did not open"
canvas_extents
[ "$CANVAS_W $CANVAS_H" = "800 600" ] || desktop_fail "the canvas is ${CANVAS_W}x${CANVAS_H}"
points=($("$IMAGES" pick "$RESOURCES/p1.bmp" 800 600 2)) || desktop_fail "page 1 has no two white areas to fill"
first_x=${points[0]} first_y=${points[1]} second_x=${points[2]} second_y=${points[3]}
"$IMAGES" expect "$RESOURCES/p1.bmp" 800 600 "$DESKTOP_TMP/page.ppm"
"$IMAGES" expect "$RESOURCES/p1.bmp" 800 600 "$DESKTOP_TMP/red.ppm" "$first_x" "$first_y" FF0000
"$IMAGES" expect "$RESOURCES/p1.bmp" 800 600 "$DESKTOP_TMP/both.ppm" \
  "$first_x" "$first_y" FF0000 "$second_x" "$second_y" 0000FF
pointer_away
wait_canvas_shows "$DESKTOP_TMP/page.ppm" 5 || desktop_fail "page 1 is not drawn as its file shows it"

click_on any "red crayon"
click_at $((CANVAS_X + first_x)) $((CANVAS_Y + first_y))
pointer_away
wait_canvas_shows "$DESKTOP_TMP/red.ppm" 5 || desktop_fail "the first area was not filled red"
click_on any "blue crayon"
click_at $((CANVAS_X + second_x)) $((CANVAS_Y + second_y))
pointer_away
wait_canvas_shows "$DESKTOP_TMP/both.ppm" 5 || desktop_fail "the second area was not filled blue"

# The shortcut goes to the window in front.
xdotool windowactivate --sync "$wid"
undo_shows "$DESKTOP_TMP/red.ppm" || desktop_fail "Ctrl+Z did not take back just the blue fill"
undo_shows "$DESKTOP_TMP/page.ppm" || desktop_fail "Ctrl+Z again did not leave the page uncolored"
# Nothing is left to take back: the page stays as it is. The D pressed after
# it shows in the circle once both keys have been handled.
extents_of any "Current color" 5 || desktop_fail "no current-color circle on the accessibility bus"
circle_x=$((X + W / 2)) circle_y=$((Y + H / 2))
circle_darkened() {
  screen_shot "$DESKTOP_TMP/canvas.ppm"
  [ "$("$IMAGES" pixel "$DESKTOP_TMP/canvas.ppm" "$circle_x" "$circle_y")" = "10,10,250" ]
}
xdotool key --clearmodifiers ctrl+z
xdotool key --clearmodifiers D
wait_for 5 circle_darkened || desktop_fail "the D after the third Ctrl+Z did not darken the blue"
canvas_shows "$DESKTOP_TMP/canvas.ppm" "$DESKTOP_TMP/page.ppm" ||
  desktop_fail "a third Ctrl+Z, with nothing left to take back, changed the page"
echo "undo: ok"
