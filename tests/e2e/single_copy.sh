#!/usr/bin/env bash
# One copy at a time: a second start while the program runs ends at once with
# exit code 0 and brings the running copy's frontmost window to the front (the
# coloring window, or the help window when that was in front). After the first
# copy is killed with SIGKILL, its socket is left behind and a new start still
# opens the coloring window.
set -euo pipefail
BUNDLE=$1
PROGRAM=$BUNDLE/Contents/MacOS/Glimmerpage
source "$(dirname "$0")/../lib/desktop.sh"
desktop_start

active_window() { xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# //p'; }
is_active() { [ "$(active_window)" = "$(printf '0x%x' "$1")" ]; }

# Another program's window in front, so that coming forward shows.
xlogo >/dev/null 2>&1 &
DESKTOP_PIDS="$DESKTOP_PIDS $!"
wait_for 10 xdotool search --class xlogo || desktop_fail "xlogo did not open"
other=$(xdotool search --class xlogo | head -n 1)
cover() { activate "$other"; }

# Starts a second copy; it must end by itself within a few seconds.
second_start() {
  local started=$SECONDS code=0
  QT_QPA_PLATFORM=xcb timeout 20 "$PROGRAM" >"$DESKTOP_TMP/second.log" 2>&1 || code=$?
  [ "$code" = 0 ] || desktop_fail "the second start ended with exit code $code: $(cat "$DESKTOP_TMP/second.log")"
  [ $((SECONDS - started)) -le 5 ] || desktop_fail "the second start took $((SECONDS - started)) s to end"
}

app_start "$PROGRAM"
main=$(window_named Glimmerpage) || desktop_fail "the coloring window did not open"
first=$APP_PID

cover
second_start
wait_for 10 is_active "$main" || desktop_fail "the coloring window did not come to the front (active: $(active_window))"
[ "$(xdotool search --onlyvisible --name '^Glimmerpage$' | wc -l)" = 1 ] \
  || desktop_fail "a second coloring window opened"

# The help window is the frontmost window of the copy: it is the one that comes forward.
xdotool key --window "$main" ctrl+h
help=$(window_named Help) || desktop_fail "Ctrl+H opened no help window"
wait_for 10 is_active "$help" || desktop_fail "the help window did not become active"
cover
second_start
wait_for 10 is_active "$help" || desktop_fail "the help window did not come to the front (active: $(active_window))"
kill -0 "$first" 2>/dev/null || desktop_fail "the first copy ended"

# A copy that crashed leaves its socket; the next start takes over.
kill -KILL "$first"; wait "$first" 2>/dev/null || true; APP_PID=
ls "$XDG_RUNTIME_DIR"/org.example.Glimmerpage-* >/dev/null 2>&1 || desktop_fail "the killed copy left no socket to test with"
app_start "$PROGRAM"
window_named Glimmerpage >/dev/null || desktop_fail "after SIGKILL of the first copy, a new start opened no window: $(cat "$DESKTOP_TMP/app.log")"
cover
second_start
wait_for 10 is_active "$(window_named Glimmerpage)" || desktop_fail "the new copy did not come to the front"
echo "single_copy: ok"
