# Helpers for the end-to-end tests of the coloring window, on top of
# tests/lib/desktop.sh: where its controls are on the screen (as the
# accessibility bus reports them), screenshots of the page canvas compared
# with pictures made from the page files, and the captions as the program's
# source gives them. Source it after desktop.sh; it expects IMAGES to name
# the e2e_images helper and BUNDLE the program's bundle.

RESOURCES=$BUNDLE/Contents/Resources

# Sets X Y W H to the screen extents of the showing object of role $1 and
# name $2; fails if there is none within $3 seconds (default 10).
extents_of() {
  local found
  found=$(a11y extents "$1" "$2" "${3:-10}") || return 1
  read -r X Y W H <<<"$found"
}

# Sets CONTENT_X CONTENT_Y CONTENT_W CONTENT_H to the screen extents of the
# main window's content area, which lies under the menu bar where there is
# one, and MENU_H to the menu bar's height (0 without one).
content_origin() {
  extents_of frame Glimmerpage || desktop_fail "no accessible frame named Glimmerpage"
  CONTENT_X=$X CONTENT_Y=$Y CONTENT_W=$W CONTENT_H=$H MENU_H=0
  if extents_of "menu bar" "" 1; then
    MENU_H=$H
  fi
  CONTENT_Y=$((CONTENT_Y + MENU_H)) CONTENT_H=$((CONTENT_H - MENU_H))
}

# Sets CANVAS_X CANVAS_Y CANVAS_W CANVAS_H from the canvas's extents.
canvas_extents() {
  # The slider is named Page too.
  extents_of '!slider' Page || desktop_fail "the page canvas is not on the accessibility bus"
  CANVAS_X=$X CANVAS_Y=$Y CANVAS_W=$W CANVAS_H=$H
}

canvas_size_is() {
  canvas_extents
  [ "$CANVAS_W" = "$1" ] && [ "$CANVAS_H" = "$2" ]
}

# Clicks at the screen point ($1, $2).
click_at() { xdotool mousemove "$1" "$2" click 1; }

# Moves the pointer out of the program's way, to the screen's corner.
pointer_away() { xdotool mousemove 0 0; }

# Screenshot of the whole screen.
screen_shot() { import -window root "$1"; }

# Whether the canvas in screenshot $1 shows exactly the picture $2; prints
# what differs otherwise.
canvas_shows() {
  "$IMAGES" diff "$1" "$CANVAS_X" "$CANVAS_Y" "$2"
}

# Waits up to $2 seconds for the canvas on screen to show exactly picture $1;
# the last screenshot is left in $DESKTOP_TMP/canvas.ppm.
wait_canvas_shows() {
  local deadline=$((SECONDS + $2))
  while :; do
    screen_shot "$DESKTOP_TMP/canvas.ppm"
    canvas_shows "$DESKTOP_TMP/canvas.ppm" "$1" >"$DESKTOP_TMP/canvas-diff.txt" && return 0
    [ $SECONDS -ge $deadline ] && { cat "$DESKTOP_TMP/canvas-diff.txt"; return 1; }
    sleep 0.3
  done
}
