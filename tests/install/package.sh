#!/usr/bin/env bash
# The Debian package as a parent gets it: made from the build with CPack,
# checked (dependencies, stripped executable, desktop entry, AppStream file,
# icons), installed with apt, started from its desktop entry's Exec line on a
# private desktop (window class and icon checked), started with a resource
# removed from the installation (the damage message, exit code 0), and removed
# with apt, leaving nothing it installed under /usr.
# Installing needs root, or sudo that asks no password.
set -euo pipefail
BUILD=$1
CPACK=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
id=org.example.Glimmerpage

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo -n true 2>/dev/null \
    || fail "this test installs a package with apt: run it as root or with sudo that asks no password"
  sudo="sudo -n"
fi
apt_get() { $sudo env DEBIAN_FRONTEND=noninteractive apt-get -y -qq "$@"; }
if dpkg-query -W -f='${Status}' glimmerpage 2>/dev/null | grep -q "install ok installed"; then
  fail "glimmerpage is already installed on this machine; remove it first (apt remove glimmerpage)"
fi

work=$(mktemp -d)
chmod 755 "$work" # apt reads the package as its own unprivileged user
installed=
cleanup() {
  [ -n "$installed" ] && apt_get remove glimmerpage >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT

# The package, made from the tested build.
(cd "$work" && "$CPACK" -G DEB --config "$BUILD/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1) \
  || { cat "$work/cpack.log"; fail "cpack failed"; }
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$BUILD/CPackConfig.cmake")
deb=$work/glimmerpage_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb") made: $(ls "$work")"

# Linked libraries and what is loaded at run time.
depends=$(dpkg-deb -f "$deb" Depends)
for need in libc6 libqt6core6 libqt6widgets6 libqt6multimedia6 libfluidsynth3 libflite1 \
            timgm6mb-soundfont fonts-liberation qt6-wayland libqt6svg6; do
  grep -qE "(^|, )$need( |,|$)" <<<"$depends" || fail "Depends lacks $need: $depends"
done

root=$work/root
dpkg-deb -x "$deb" "$root"
exe=$root/usr/lib/glimmerpage/Glimmerpage.app/Contents/MacOS/Glimmerpage
[ -x "$exe" ] || fail "no executable in the package"
file "$exe" | grep -q ', stripped' || fail "the executable is not stripped: $(file "$exe")"
if readelf -S "$exe" | grep -q '\.debug_'; then fail "the executable carries debug information"; fi
[ "$(readlink "$root/usr/bin/glimmerpage")" = ../lib/glimmerpage/Glimmerpage.app/Contents/MacOS/Glimmerpage ] \
  || fail "/usr/bin/glimmerpage does not lead to the bundle's executable"
out=$(desktop-file-validate "$root/usr/share/applications/$id.desktop" 2>&1) \
  && [ -z "$out" ] || fail "the desktop entry does not validate cleanly: $out"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >"$work/appstream.log" 2>&1 \
  || { cat "$work/appstream.log"; fail "the AppStream file does not validate"; }
for size in 16 24 32 48 64 128 256; do
  file "$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -q "PNG image data, $size x $size" \
    || fail "no $size px icon"
done
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"

apt_get install "$deb" >"$work/apt.log" 2>&1 || { tail -n 20 "$work/apt.log"; fail "apt install failed"; }
installed=1
listed=$(dpkg -L glimmerpage)

# Started as the desktop starts it: the entry's Exec line, found on the PATH.
entry=/usr/share/applications/$id.desktop
exec_line=$(sed -n 's/^Exec=//p' "$entry")
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ "$(command -v "$exec_line")" = /usr/bin/glimmerpage ] || fail "Exec=$exec_line is not the launcher on the PATH"
[ "$wm_class" = "$id" ] || fail "StartupWMClass=$wm_class is not the entry's id"

source "$(dirname "$0")/../lib/desktop.sh"
desktop_start
trap 'desktop_stop; cleanup' EXIT

# Every window has the program's icon and the class the entry names.
window_marks() {
  local window=$1 what=$2
  xprop -id "$window" WM_CLASS | grep -qF "= \"$wm_class\", " || fail "$what: $(xprop -id "$window" WM_CLASS)"
  local icon; icon=$(xprop -id "$window" _NET_WM_ICON)
  for size in 16 48; do
    grep -qF "Icon ($size x $size)" <<<"$icon" || fail "$what has no $size px icon"
  done
}
app_start "$exec_line"
window=$(window_named Glimmerpage) || fail "the installed program opened no window: $(cat "$DESKTOP_TMP/app.log")"
width=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^WIDTH=//p')
[ "$width" -ge 600 ] || fail "the installed program showed a message box: $(a11y alert)"
window_marks "$window" "the coloring window"
activate "$window"
xdotool key ctrl+h
help=$(window_named Help) || fail "Ctrl+H opened no help window"
window_marks "$help" "the help window"
kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=

# A damaged installation behaves as a damaged bundle: the message, then exit code 0.
resources=/usr/lib/glimmerpage/Glimmerpage.app/Contents/Resources
damaged_start() {
  local file=$1 want=$2 text
  $sudo mv "$resources/$file" "$work/$file"
  app_start "$exec_line"
  text=$(a11y wait-alert 20) || fail "without $file: no message box appeared"
  [ "$text" = "$want" ] || fail "without $file: the message was '$text'"
  answer_message_box
  app_wait_exit 10
  [ "$APP_EXIT" = 0 ] || fail "without $file: exit code $APP_EXIT"
  $sudo mv "$work/$file" "$resources/$file"
}
damaged_start dSound.wav "Program resources damaged. [103C.2]"
damaged_start p1.bmp "Program resources damaged.  [GLM102-1]"

apt_get remove glimmerpage >"$work/apt.log" 2>&1 || { tail -n 20 "$work/apt.log"; fail "apt remove failed"; }
installed=
left=()
while read -r path; do
  if [ -d "$path" ] && [ ! -L "$path" ]; then
    # A folder may stay only when another package owns it too.
    dpkg -S "$path" >/dev/null 2>&1 || left+=("$path")
  elif [ -e "$path" ] || [ -L "$path" ]; then
    left+=("$path")
  fi
done <<<"$listed"
[ ${#left[@]} -eq 0 ] || fail "left after apt remove: ${left[*]:0:5}"
echo "package: ok"
