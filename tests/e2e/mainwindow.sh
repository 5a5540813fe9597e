#!/usr/bin/env bash
# The coloring window as the child first sees it: titled Glimmerpage, on
# page 1 with its counter and caption, the page drawn on an 800 by 600
# canvas at exactly a quarter of its size. Enlarged to a content area of
# 1095 by 785, the canvas takes all the room gained (1000 by 700, the page
# stretched to fill it) and the crayon column moves to the right edge.
set -euo pipefail
BUNDLE=$1 IMAGES=$2
source "$(dirname "$0")/../lib/desktop.sh"
source "$(dirname "$0")/coloring_helpers.sh"
desktop_start
# The library's stop fails under errexit on a program that has already ended.
trap 'set +e; desktop_stop' EXIT

app_start "$BUNDLE/Contents/MacOS/Glimmerpage"
main=$(window_named Glimmerpage) || desktop_fail "no window titled Glimmerpage opened"
a11y wait-name "Page 1 of 100" 10 || desktop_fail "the counter does not read 'Page 1 of 100': $(a11y texts)"
caption=$(caption_of 1)
extents_of "push button" "$caption" 5 || desktop_fail "the caption of page 1 ('$caption') is not shown: $(a11y texts)"

content_origin
canvas_extents
[ "$((CANVAS_X - CONTENT_X)) $((CANVAS_Y - CONTENT_Y)) $CANVAS_W $CANVAS_H" = "12 10 800 600" ] ||
  desktop_fail "the canvas is ${CANVAS_W}x${CANVAS_H} at ($((CANVAS_X - CONTENT_X)), $((CANVAS_Y - CONTENT_Y))) of the content area"
pointer_away
"$IMAGES" expect "$RESOURCES/p1.bmp" 800 600 "$DESKTOP_TMP/p1-800.ppm"
wait_canvas_shows "$DESKTOP_TMP/p1-800.ppm" 5 || desktop_fail "the canvas does not show page 1 at 800 by 600"

# The window's size as X sees it includes the menu bar.
xdotool windowsize "$main" 1095 $((785 + MENU_H))
wait_for 10 canvas_size_is 1000 700 ||
  desktop_fail "after the resize to 1095 by 785 the canvas is ${CANVAS_W}x${CANVAS_H}, not 1000x700"
content_origin
[ "$CONTENT_W $CONTENT_H" = "1095 785" ] || desktop_fail "the content area became ${CONTENT_W}x${CONTENT_H}, not 1095x785"
[ "$((CANVAS_X - CONTENT_X)) $((CANVAS_Y - CONTENT_Y))" = "12 10" ] ||
  desktop_fail "the canvas moved to ($((CANVAS_X - CONTENT_X)), $((CANVAS_Y - CONTENT_Y))) of the content area"
"$IMAGES" expect "$RESOURCES/p1.bmp" 1000 700 "$DESKTOP_TMP/p1-1000.ppm"
wait_canvas_shows "$DESKTOP_TMP/p1-1000.ppm" 5 || desktop_fail "the canvas does not show page 1 stretched to 1000 by 700"

a11y places >"$DESKTOP_TMP/places.txt"
for crayon in red orange yellow green blue indigo violet white brown gray black; do
  x=$(awk -F '\t' -v name="$crayon crayon" '$2 == name { split($3, e, " "); print e[1] }' "$DESKTOP_TMP/places.txt")
  [ -n "$x" ] || desktop_fail "no $crayon crayon well on the accessibility bus"
  [ $((x - CONTENT_X)) = 1025 ] || desktop_fail "the $crayon well stands at left $((x - CONTENT_X)), not 1025"
done
echo "mainwindow: ok"
