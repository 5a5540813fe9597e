# A private desktop for end-to-end tests: Xvfb with the openbox window manager
# (real activation and focus, as on a desktop), a D-Bus session with the
# accessibility bus (texts read as a screen reader reads them), and helpers to
# start the program, find its windows, click, type and take screenshots.
# Source it; everything started is stopped when the shell exits.

E2E_LIB_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_PY=/usr/bin/python3

desktop_fail() { echo "FAIL: $*" >&2; exit 1; }

# The tests run under errexit: a command failing where nothing handles it ends
# the test, and this says which one, so that no test ends without a word
# (the clean-up at exit runs without errexit and stays quiet).
set -E
trap 'case $- in *e*) echo "FAIL: line $LINENO: \"$BASH_COMMAND\" ended with status $?" >&2 ;; esac' ERR

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
  local limit=$1; shift
  local deadline=$((SECONDS + limit))
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.1
  done
}

desktop_stop() {
  set +e # clean up everything, whatever has already ended
  [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null
  [ -n "${DESKTOP_PIDS:-}" ] && kill $DESKTOP_PIDS 2>/dev/null
  [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null
  # The next test's X server may take this display number: it starts only
  # once this one has gone.
  local pid
  for pid in ${DESKTOP_PIDS:-}; do
    wait "$pid" 2>/dev/null
  done
  [ -n "${DESKTOP_TMP:-}" ] && rm -rf "$DESKTOP_TMP"
  return 0
}

desktop_start() {
  DESKTOP_TMP=$(mktemp -d)
  export HOME=$DESKTOP_TMP/home XDG_RUNTIME_DIR=$DESKTOP_TMP/xdg
  mkdir -p -m700 "$HOME" "$XDG_RUNTIME_DIR"
  trap desktop_stop EXIT
  # Xvfb picks a free display itself, so tests running side by side never meet.
  # Without -noreset the server starts afresh whenever its last client leaves
  # (xdpyinfo below, the program a test closes before starting it again), and
  # a client connecting meanwhile is turned away: now and then openbox or the
  # program never reached the display, and no window could be activated.
  Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp -noreset 3>"$DESKTOP_TMP/display" >"$DESKTOP_TMP/xvfb.log" 2>&1 &
  DESKTOP_PIDS="$!"
  wait_for 10 test -s "$DESKTOP_TMP/display" || desktop_fail "Xvfb did not start"
  export DISPLAY=":$(head -n 1 "$DESKTOP_TMP/display")"
  wait_for 10 xdpyinfo || desktop_fail "Xvfb did not start"
  { read -r DBUS_SESSION_BUS_ADDRESS; read -r DBUS_SESSION_BUS_PID; } < <(
    dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1)
  [ -n "$DBUS_SESSION_BUS_PID" ] || desktop_fail "the session bus did not start"
  export DBUS_SESSION_BUS_ADDRESS DBUS_SESSION_BUS_PID
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  DESKTOP_PIDS="$DESKTOP_PIDS $!"
  openbox >"$DESKTOP_TMP/openbox.log" 2>&1 &
  DESKTOP_PIDS="$DESKTOP_PIDS $!"
  wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window' || desktop_fail "openbox did not start"
}

# Starts the program (default: the bundle's executable given as $1) with the
# accessibility bridge on; its output goes to $DESKTOP_TMP/app.log.
app_start() {
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$1" >"$DESKTOP_TMP/app.log" 2>&1 &
  APP_PID=$!
}

# Waits for the program to end and sets APP_EXIT to its exit code; fails
# after $1 s. (Not in a subshell: only this shell can wait for the program.)
app_wait_exit() {
  local limit=$1 deadline=$((SECONDS + $1))
  while kill -0 "$APP_PID" 2>/dev/null; do
    [ $SECONDS -ge $deadline ] && desktop_fail "the program did not end within ${limit}s"
    sleep 0.1
  done
  APP_EXIT=0
  wait "$APP_PID" || APP_EXIT=$?
  APP_PID=
}

# The id of the program's visible window named exactly $1 (waits up to 15 s).
window_named() {
  local id deadline=$((SECONDS + 15))
  while [ $SECONDS -lt $deadline ]; do
    id=$(xdotool search --all --onlyvisible --pid "$APP_PID" --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.2
  done
  return 1
}

# Clicks at (x, y) of the window's client area. The caller waits for what
# the click does.
click_in() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

# Brings window $1 to the front and waits until it is the active window, as
# keys typed next must reach it; fails the test when it cannot be activated.
activate() {
  local deadline=$((SECONDS + 10))
  until [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; do
    [ $SECONDS -ge $deadline ] && desktop_fail "window $1 could not be brought to the front"
    # A window the window manager has not taken on yet refuses; try again.
    xdotool windowactivate "$1" >/dev/null 2>&1 || :
    sleep 0.1
  done
}

# The window of the message box on screen (found by its accessibility role:
# the smallest of the program's windows around the box's middle); waits up to
# $1 seconds (default 10).
message_box_window() {
  local place x y width height id best="" best_area=0 WINDOW X Y WIDTH HEIGHT SCREEN
  place=$(a11y alert-extents "${1:-10}") || return 1
  read -r x y width height <<<"$place"
  x=$((x + width / 2)) y=$((y + height / 2))
  for id in $(xdotool search --all --onlyvisible --pid "$APP_PID" --name '.*' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)" || continue
    [ $x -ge $X ] && [ $x -lt $((X + WIDTH)) ] && [ $y -ge $Y ] && [ $y -lt $((Y + HEIGHT)) ] || continue
    if [ -z "$best" ] || [ $((WIDTH * HEIGHT)) -lt $best_area ]; then
      best=$id best_area=$((WIDTH * HEIGHT))
    fi
  done
  [ -n "$best" ] && echo "$best"
}

# Answers the message box on screen with Return, as a parent does.
answer_message_box() {
  local box
  box=$(message_box_window "${1:-10}") || desktop_fail "no message box window to answer"
  activate "$box"
  xdotool key Return
}

# The caption of page $1, as written in the program's caption table.
caption_of() {
  "$E2E_PY" - "$E2E_LIB_DIR/../../coloring_window/pages/CaptionTable.cpp" "$1" <<'PYTHON'
import re
import sys

source = open(sys.argv[1], encoding="utf-8").read()
table = source[source.index("kCaptions = {"):]
table = table[:table.index("};")]
captions = re.findall(r'^\s*"((?:[^"\\]|\\.)*)",?\s*$', table, re.MULTILINE)
text = captions[int(sys.argv[2]) - 1]
print(text.encode("latin-1", "backslashreplace").decode("unicode_escape"))
PYTHON
}

# Waits until the program has opened page $1 (default 1): its caption is on
# the accessibility bus, which the open step and every page change set last.
app_ready() {
  a11y wait-name "$(caption_of "${1:-1}")" "${2:-20}" || desktop_fail "page ${1:-1} did not open: no caption on the bus"
}

# Saves a screenshot of window $1 (client area) to $2.
shoot() { import -window "$1" "$2"; }

# Prints the color of pixel (x, y) of a screenshot as "r,g,b".
pixel_of() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# Reads the program's accessibility tree: see a11y.py for the commands.
a11y() { "$E2E_PY" "$E2E_LIB_DIR/a11y.py" "$APP_PID" "$@"; }
