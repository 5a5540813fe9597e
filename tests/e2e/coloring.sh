#!/usr/bin/env bash
# Coloring page 1 as a child does. With the red crayon chosen, a click in a
# white area fills exactly that area red, and nothing else on the screen
# changes. D pressed twice shades red to RGB(245,10,10): the circle shows it
# and the next fill uses exactly it. A click on the "D" label opens the tip
# that explains the key; a click back on the page closes it.
set -euo pipefail
BUNDLE=$1 IMAGES=$2
source "$(dirname "$0")/../lib/desktop.sh"
source "$(dirname "$0")/coloring_helpers.sh"
desktop_start
# The library's stop fails under errexit on a program that has already ended.
trap 'set +e; desktop_stop' EXIT

tip="Tap the D key on your keyboard to DARKEN the currently selected color."

# Middle of the showing object of role $1 and name $2, as MID_X MID_Y.
middle_of() {
  extents_of "$1" "$2" 5 || desktop_fail "no '$2' ($1) on the accessibility bus"
  MID_X=$((X + W / 2)) MID_Y=$((Y + H / 2))
}

# Waits for the pixel in the middle of the circle to show color $1 ("r,g,b").
circle_shows() {
  screen_shot "$DESKTOP_TMP/circle.ppm"
  [ "$("$IMAGES" pixel "$DESKTOP_TMP/circle.ppm" "$MID_X" "$MID_Y")" = "$1" ]
}

# Takes screenshot $1 once the screen has stopped changing: two shots in a
# row are the same.
settled_shot() {
  local deadline=$((SECONDS + 5))
  screen_shot "$1"
  while :; do
    sleep 0.3
    screen_shot "$DESKTOP_TMP/settling.ppm"
    "$IMAGES" diff "$DESKTOP_TMP/settling.ppm" 0 0 "$1" >/dev/null && return 0
    mv "$DESKTOP_TMP/settling.ppm" "$1"
    [ $SECONDS -ge $deadline ] && desktop_fail "the screen keeps changing"
  done
}

# Clicks canvas point ($1, $2) and waits for the whole screen to become
# $DESKTOP_TMP/before.ppm with the canvas showing picture $3.
fill_and_check() {
  "$IMAGES" paste "$DESKTOP_TMP/before.ppm" "$CANVAS_X" "$CANVAS_Y" "$3" "$DESKTOP_TMP/wanted.ppm"
  click_at $((CANVAS_X + $1)) $((CANVAS_Y + $2))
  pointer_away
  local deadline=$((SECONDS + 5))
  while :; do
    screen_shot "$DESKTOP_TMP/after.ppm"
    "$IMAGES" diff "$DESKTOP_TMP/after.ppm" 0 0 "$DESKTOP_TMP/wanted.ppm" >"$DESKTOP_TMP/diff.txt" 2>&1 && return 0
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.3
  done
}

app_start "$BUNDLE/Contents/MacOS/Glimmerpage"
window_named Glimmerpage >/dev/null || desktop_fail "the coloring window did not open"
canvas_extents
[ "$CANVAS_W $CANVAS_H" = "800 600" ] || desktop_fail "the canvas is ${CANVAS_W}x${CANVAS_H}"
points=($("$IMAGES" pick "$RESOURCES/p1.bmp" 800 600 2)) || desktop_fail "page 1 has no two white areas to fill"
first_x=${points[0]} first_y=${points[1]} second_x=${points[2]} second_y=${points[3]}
"$IMAGES" expect "$RESOURCES/p1.bmp" 800 600 "$DESKTOP_TMP/page.ppm"
pointer_away
wait_canvas_shows "$DESKTOP_TMP/page.ppm" 5 || desktop_fail "page 1 is not drawn as its file shows it"

middle_of any "red crayon"
click_at "$MID_X" "$MID_Y"
pointer_away
settled_shot "$DESKTOP_TMP/before.ppm"
"$IMAGES" expect "$RESOURCES/p1.bmp" 800 600 "$DESKTOP_TMP/red.ppm" "$first_x" "$first_y" FF0000
fill_and_check "$first_x" "$first_y" "$DESKTOP_TMP/red.ppm" ||
  desktop_fail "a click at ($first_x, $first_y) with the red crayon did not fill just that area red: $(cat "$DESKTOP_TMP/diff.txt")"

middle_of any "Current color"
xdotool key --clearmodifiers D D
wait_for 5 circle_shows 245,10,10 ||
  desktop_fail "after red and D twice the circle shows $("$IMAGES" pixel "$DESKTOP_TMP/circle.ppm" "$MID_X" "$MID_Y")"
settled_shot "$DESKTOP_TMP/before.ppm"
"$IMAGES" expect "$RESOURCES/p1.bmp" 800 600 "$DESKTOP_TMP/shaded.ppm" \
  "$first_x" "$first_y" FF0000 "$second_x" "$second_y" F50A0A
fill_and_check "$second_x" "$second_y" "$DESKTOP_TMP/shaded.ppm" ||
  desktop_fail "the fill after D twice is not exactly RGB(245,10,10) in just its area: $(cat "$DESKTOP_TMP/diff.txt")"

middle_of "push button" "D: darker"
click_at "$MID_X" "$MID_Y"
extents_of label "$tip" 5 || desktop_fail "a click on the D label did not open the darker tip"
# A click on the page where the tip does not cover it; the area already has
# the selected color, so the click changes nothing on the page.
tip_left=$((X - 124)) tip_top=$((Y - 27))
page_x=$((CANVAS_X + second_x)) page_y=$((CANVAS_Y + second_y))
if [ $page_x -ge $tip_left ] && [ $page_x -lt $((tip_left + 470)) ] &&
  [ $page_y -ge $tip_top ] && [ $page_y -lt $((tip_top + 120)) ]; then
  page_x=$((CANVAS_X + 2)) page_y=$((CANVAS_Y + 2))
fi
click_at "$page_x" "$page_y"
a11y wait-no-name "$tip" 5 || desktop_fail "the darker tip stayed open after a click on the page"
echo "coloring: ok"
