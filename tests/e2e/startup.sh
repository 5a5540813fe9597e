#!/usr/bin/env bash
# The real program under a desktop: it starts and keeps running with every
# resource present; with a sound file missing from a copy of its bundle it
# shows the damage message and ends with exit code 0 once Return is pressed.
set -euo pipefail
BUNDLE=$1
source "$(dirname "$0")/../lib/desktop.sh"
desktop_start

app_start "$BUNDLE/Contents/MacOS/Glimmerpage"
window_named Glimmerpage >/dev/null || desktop_fail "the coloring window did not open"
app_ready 1
kill -0 "$APP_PID" || desktop_fail "the program did not keep running"
kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=

copy=$DESKTOP_TMP/bundle/Glimmerpage.app
mkdir -p "$(dirname "$copy")"
cp -r "$BUNDLE" "$copy"
rm "$copy/Contents/Resources/dSound.wav"
app_start "$copy/Contents/MacOS/Glimmerpage"
text=$(a11y wait-alert 20) || desktop_fail "no message box appeared"
[ "$text" = "Program resources damaged. [103C.2]" ] || desktop_fail "message was '$text'"
answer_message_box
app_wait_exit 10
[ "$APP_EXIT" = 0 ] || desktop_fail "exit code $APP_EXIT"
echo "startup: ok"
