#!/usr/bin/env bash
# Renders one page drawing the way the build does, checks it against the page
# rules and makes a small PNG of it to look at.
#
#   tools/pages/trypage.sh BUILD_FOLDER N [--probes]
#
# Leaves BUILD_FOLDER/page-try/pN.bmp and pN.png. Without --probes the probe
# points are not checked (a page gets them once it is finished).
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: $0 BUILD_FOLDER N [--probes]" >&2
  exit 2
fi
build=$(realpath -m "$1")
page=$2
probes=--no-probes
[ "${3:-}" = "--probes" ] && probes=
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
pages="$source_dir/art/pages"

[ -f "$build/build.ninja" ] || cmake -S "$source_dir" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target svgrender pagecheck -j2 | grep -v '^ninja: no work to do' || true
[ -x "$build/tools/svgrender" ] && [ -x "$build/tools/pages/pagecheck" ] || exit 1

out="$build/page-try"
mkdir -p "$out"
defs=()
for motif in "$pages"/motifs/*.svg; do
  [ -e "$motif" ] && defs+=(--defs "$motif")
done
"$build/tools/svgrender" --mono "${defs[@]}" --size 3200x2400 --out "$out/p$page.bmp" "$pages/p$page.svg"
status=0
"$build/tools/pages/pagecheck" $probes "$out/p$page.bmp" || status=$?
convert "$out/p$page.bmp" -resize 800x600 "$out/p$page.png"
echo "picture: $out/p$page.png"
exit $status
