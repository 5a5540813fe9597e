#!/usr/bin/env bash
# Every control of every window as a screen reader finds it on the real
# program: the coloring window, Help, About, Preferences and the three tips
# open at once, and their whole accessibility tree compared with the table
# accessibility_controls.tsv (names, roles, press actions, descriptions).
# The controls work through the screen reader's actions too: the circle and
# the D and L labels open their tips, a crayon becomes the chosen one, and
# "Next page" turns the page, which the slider's value and the caption follow.
set -euo pipefail
BUNDLE=$1 WEB_ADDRESS=$2
source "$(dirname "$0")/../lib/desktop.sh"
desktop_start
# The library's stop fails under errexit on a program that has already ended.
trap 'set +e; desktop_stop' EXIT

TABLE_SOURCE=$(dirname "$0")/accessibility_controls.tsv
tree() { "$E2E_PY" "$(dirname "$0")/a11y_tree.py" "$APP_PID" "$@"; }

# Waits for the tree to match table $1 ("partial": only the rows listed);
# fails with what differs.
tree_matches() {
  local deadline=$((SECONDS + 10))
  until tree check "$@" >"$DESKTOP_TMP/differences.txt"; do
    if [ $SECONDS -ge $deadline ]; then
      tree dump >"$DESKTOP_TMP/tree.txt" || true
      desktop_fail "the accessibility tree differs from the table:
$(cat "$DESKTOP_TMP/differences.txt")
The whole tree:
$(cat "$DESKTOP_TMP/tree.txt")"
    fi
    sleep 0.3
  done
}

app_start "$BUNDLE/Contents/MacOS/Glimmerpage"
main=$(window_named Glimmerpage) || desktop_fail "the coloring window did not open"
app_ready 1

activate "$main"
xdotool key --clearmodifiers ctrl+h
a11y wait-name Help 10 || desktop_fail "Ctrl+H did not open Help"
tree press "menu item" "About Glimmerpage" || desktop_fail "the About Glimmerpage item cannot be pressed"
a11y wait-name About 10 || desktop_fail "About did not open"
tree press "menu item" "Preferences..." || desktop_fail "the Preferences... item cannot be pressed"
a11y wait-name Preferences 10 || desktop_fail "Preferences did not open"
for opener in "Current color|Current color tip" "D: darker|Darker tip" "L: lighter|Lighter tip"; do
  control=${opener%|*} tip=${opener#*|}
  tree press "push button" "$control" || desktop_fail "'$control' cannot be pressed"
  a11y wait-name "$tip" 10 || desktop_fail "pressing '$control' did not open the $tip"
done

table=$DESKTOP_TMP/controls.tsv
"$E2E_PY" -c 'import sys; text = open(sys.argv[1], encoding="utf-8").read()
print(text.replace("CAPTION1", sys.argv[2]).replace("WEBADDRESS", sys.argv[3]), end="")' \
  "$TABLE_SOURCE" "$(caption_of 1)" "$WEB_ADDRESS" >"$table"
tree_matches "$table"

# No crayon is the chosen one at first; pressing one makes it the only one.
crayons="red orange yellow green blue indigo violet white brown gray black"
for crayon in $crayons; do printf 'Glimmerpage\tradio button\t%s crayon\tunchecked\n' "$crayon"; done >"$table"
tree_matches "$table" partial
tree press "radio button" "green crayon" || desktop_fail "the green crayon cannot be pressed"
for crayon in $crayons; do
  [ "$crayon" = green ] && state=checked || state=unchecked
  printf 'Glimmerpage\tradio button\t%s crayon\t%s\n' "$crayon" "$state"
done >"$table"
tree_matches "$table" partial

tree press "push button" "Next page" || desktop_fail "the Next page button cannot be pressed"
a11y wait-name "Page 2 of 100" 10 || desktop_fail "Next page did not turn to page 2"
printf 'Glimmerpage\tslider\tPage\tvalue=2\nGlimmerpage\tpush button\t%s\tpress,description~aloud\nGlimmerpage\tpush button\tPrevious page\tpress\n' \
  "$(caption_of 2)" >"$table"
tree_matches "$table" partial
echo "accessibility: ok"
