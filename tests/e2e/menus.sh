#!/usr/bin/env bash
# The menu shortcuts in the real program under a desktop. Ctrl+H opens Help;
# Ctrl+W closes the coloring window while Help keeps the program running, and
# Ctrl+N typed in Help brings it back on the page it showed; Ctrl+P shows the
# page-setup dialog, and Escape there prints nothing and shows no print
# dialog; Ctrl+Q ends the program. Closing the only window ends it too.
set -euo pipefail
PROGRAM=$(realpath "$1")
source "$(dirname "$0")/../lib/desktop.sh"
desktop_start

# Types the keys in window $1, brought to the front first.
keys_in() {
  activate "$1"
  xdotool key --clearmodifiers "$2"
}

# The program's visible windows titled exactly $1 (--all: xdotool matches
# any one condition by default).
windows_titled() { xdotool search --all --onlyvisible --pid "$APP_PID" --name "^$1\$" 2>/dev/null || true; }
has_window_titled() { [ -n "$(windows_titled "$1")" ]; }
no_window_titled() { ! has_window_titled "$1"; }
window_titled() {
  wait_for 15 has_window_titled "$1" || return 1
  windows_titled "$1" | head -n 1
}

page_label() { a11y texts | grep -o "Page [0-9]* of 100" | head -n 1; }
page_is() { [ "$(page_label)" = "Page $1 of 100" ]; }

cd "$DESKTOP_TMP"
app_start "$PROGRAM"
main=$(window_titled Glimmerpage) || desktop_fail "the coloring window did not open"
app_ready 1

keys_in "$main" ctrl+h
help=$(window_titled Help) || desktop_fail "Ctrl+H did not open Help"

# Two pages on with the > button (its place in the content area, under the menu bar).
menu_bar=$(( $(xwininfo -id "$main" | awk '/Height:/ {print $2}') - 685 ))
activate "$main"
click_in "$main" 783 $((menu_bar + 631))
wait_for 5 page_is 2 || desktop_fail "the > button did not reach page 2: $(page_label)"
click_in "$main" 783 $((menu_bar + 631))
wait_for 5 page_is 3 || desktop_fail "the > button did not reach page 3: $(page_label)"

keys_in "$main" ctrl+w
wait_for 5 no_window_titled Glimmerpage || desktop_fail "Ctrl+W did not close the coloring window"
kill -0 "$APP_PID" || desktop_fail "the program ended with Help still open"

keys_in "$help" ctrl+n
main=$(window_titled Glimmerpage) || desktop_fail "Ctrl+N in Help did not bring the coloring window back"
wait_for 5 page_is 3 || desktop_fail "New showed '$(page_label)', not page 3"

keys_in "$main" ctrl+p
setup=$(window_titled "Page Setup") || desktop_fail "Ctrl+P did not show the page-setup dialog"
keys_in "$setup" Escape
wait_for 5 no_window_titled "Page Setup" || desktop_fail "Escape did not close the page-setup dialog"
# The print dialog would follow the page setup in the same command; once the
# coloring window is in front again the command has ended.
main_in_front() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$main" ]; }
wait_for 10 main_in_front || desktop_fail "the coloring window did not come back to the front"
no_window_titled Print || desktop_fail "the print dialog opened after the page setup was cancelled"
[ -z "$(find "$DESKTOP_TMP" -name '*.pdf' -o -name '*.ps' | head -n 1)" ] || desktop_fail "something was printed"

keys_in "$main" ctrl+q
app_wait_exit 10
[ "$APP_EXIT" = 0 ] || desktop_fail "Ctrl+Q: exit code $APP_EXIT"

app_start "$PROGRAM"
main=$(window_titled Glimmerpage) || desktop_fail "the coloring window did not open again"
app_ready 1
keys_in "$main" ctrl+w
app_wait_exit 10
[ "$APP_EXIT" = 0 ] || desktop_fail "closing the only window: exit code $APP_EXIT"
echo "menus: ok"
