#!/usr/bin/env bash
# Installs the built program into a fresh prefix, checks every file is where
# the desktop expects it, starts it through its launcher, and uninstalls it.
set -euo pipefail
BUILD=$1
CMAKE=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

"$CMAKE" --install "$BUILD" --prefix "$prefix" >"$prefix.log" 2>&1 || { cat "$prefix.log"; fail "install failed"; }
rm -f "$prefix.log"

bundle=$prefix/lib/glimmerpage/Glimmerpage.app
[ -x "$bundle/Contents/MacOS/Glimmerpage" ] || fail "no executable in the installed bundle"
built=$(cd "$BUILD/Glimmerpage.app" && find . -type f | sort)
installed=$(cd "$bundle" && find . -type f | sort)
[ "$built" = "$installed" ] || fail "installed bundle differs from the built one: $(diff <(echo "$built") <(echo "$installed") | head -n 5)"
for f in $built; do
  cmp -s "$BUILD/Glimmerpage.app/$f" "$bundle/$f" || [ "$f" = ./Contents/MacOS/Glimmerpage ] \
    || fail "$f differs from the built one"
done

launcher=$prefix/bin/glimmerpage
[ -L "$launcher" ] || fail "bin/glimmerpage is not a link"
[ "$(readlink -f "$launcher")" = "$(readlink -f "$bundle/Contents/MacOS/Glimmerpage")" ] \
  || fail "bin/glimmerpage leads to $(readlink -f "$launcher")"

desktop=$prefix/share/applications/org.example.Glimmerpage.desktop
[ -f "$desktop" ] || fail "no desktop entry"
out=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$out" ] || fail "desktop entry does not validate cleanly: $out"
for line in Name=Glimmerpage Exec=glimmerpage Icon=org.example.Glimmerpage \
            "Categories=Game;KidsGame;" Terminal=false StartupWMClass=org.example.Glimmerpage; do
  grep -qxF "$line" "$desktop" || fail "desktop entry lacks $line"
done
grep -q '^GenericName=.' "$desktop" || fail "desktop entry lacks GenericName"
grep -q '^Comment=.' "$desktop" || fail "desktop entry lacks Comment"

icons=$prefix/share/icons/hicolor
[ -f "$icons/scalable/apps/org.example.Glimmerpage.svg" ] || fail "no scalable icon"
for size in 16 24 32 48 64 128 256; do
  [ -f "$icons/${size}x${size}/apps/org.example.Glimmerpage.png" ] || fail "no ${size} px icon"
done

metainfo=$prefix/share/metainfo/org.example.Glimmerpage.metainfo.xml
[ -f "$metainfo" ] || fail "no AppStream metainfo file"
appstreamcli validate --no-net "$metainfo" >/dev/null || fail "the AppStream metainfo file does not validate"

# Started through the launcher on a private desktop it must find its sounds
# and page 1 and open the coloring window, not a message box.
source "$(dirname "$0")/../lib/desktop.sh"
desktop_start
trap 'desktop_stop; rm -rf "$prefix"' EXIT
app_start "$launcher"
window=$(window_named Glimmerpage) || fail "the installed program opened no window named Glimmerpage"
width=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^WIDTH=//p')
[ "$width" -ge 600 ] || fail "the installed program showed a message box: $(a11y alert)"
app_ready 1
kill -0 "$APP_PID" 2>/dev/null || fail "the installed program ended by itself: $(cat "$DESKTOP_TMP/app.log")"
kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=

"$CMAKE" --build "$BUILD" --target uninstall >/dev/null || fail "uninstall failed"
left=$(find "$prefix" -mindepth 1 \( -type f -o -type l \))
[ -z "$left" ] || fail "left after uninstall: $(echo "$left" | head -n 5)"
[ ! -e "$prefix/lib/glimmerpage" ] || fail "lib/glimmerpage left after uninstall"
echo "install_layout: ok"
