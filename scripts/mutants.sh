#!/usr/bin/env bash
# Proves the tests: applies, one at a time, small deliberate faults to a copy
# of the source in build-mutants/, rebuilds only what changed, runs the tests
# that should catch each, and prints one line per fault: caught or missed.
# The last line is "N caught, M missed"; the script exits non-zero when a
# fault was missed or could not be applied. Slow (a build of its own): it is
# not part of scripts/test.sh.
#
#   scripts/mutants.sh            every fault
#   scripts/mutants.sh NAME...    only the faults named
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
work=$root/build-mutants
src=$work/src build=$work/build

# name | file | exact text (found once) | replacement | tests (ctest -R) | targets
faults=$(cat <<'TABLE'
white-probe-always-true|coloring_window/pages/wColoringPages_Verification.cpp|return color == RGB(255, 255, 255);|return true;|^tst_navigation$|tst_navigation
black-probe-always-true|coloring_window/pages/wColoringPages_Verification.cpp|return color == RGB(0, 0, 0);|return true;|^tst_navigation$|tst_navigation
random-retry-removed|coloring_window/pages/wColoringPages_Navigation.cpp|while (page == slidePageChange->value()) {|while (false) {|^tst_navigation$|tst_navigation
shade-floor-at-0|coloring_window/tools/Shading.cpp|constexpr int kDarkest = 10;|constexpr int kDarkest = 0;|^tst_coloring$|tst_coloring
fill-outline-check-removed|coloring_window/tools/wColoringPages_Fill.cpp|if (cClickedColor == RGB(0, 0, 0))|if (false)|^tst_coloring$|tst_coloring
page-outline-check-removed|coloring_window/tools/wColoringPages_Fill.cpp|if (cClickedColor2 == RGB(0, 0, 0))|if (false)|^tst_coloring$|tst_coloring
mapping-off-by-one|coloring_window/tools/PageMapping.cpp|const std::int32_t x = canvasPoint.x() * 3200;|const std::int32_t x = (canvasPoint.x() + 1) * 3200;|^tst_coloring$|tst_coloring
window-bounds-exclusive|coloring_window/tools/PageMapping.cpp|point.x() < windowSize.width() + 1|point.x() < windowSize.width()|^tst_coloring$|tst_coloring
sound-loader-codes-swapped|resources/SoundLoaders.cpp|loadSound(sndStartProg, QStringLiteral("dSound.wav"), QLatin1Char('C'));|loadSound(sndStartProg, QStringLiteral("dSound.wav"), QLatin1Char('D'));|^tst_startup$|tst_startup
print-rule-inverted|app/MenuBar1.cpp|FilePrint->setEnabled(items.FilePrint);|FilePrint->setEnabled(!items.FilePrint);|^menus_menus$|tst_menus
note-ceiling-91|sound/ToneRules.cpp|tone = std::min(tone + 1, kHighestTone);|tone = std::min(tone + 1, kHighestTone + 1);|^tst_coloring$|tst_coloring
crayon-tone-swapped|sound/ToneRules.cpp|{88, 84, 80, 76, 72, 68, 64, 60, 56, 52, 50}|{84, 88, 80, 76, 72, 68, 64, 60, 56, 52, 50}|^tst_coloring$|tst_coloring
page-turn-sounds-swapped|sound/SoundEffects.cpp|Sound* turn = was < now ? sndPageForward.get() : sndPageBack.get();|Sound* turn = was < now ? sndPageBack.get() : sndPageForward.get();|^tst_navigation$|tst_navigation
random-sound-not-awaited|sound/SoundEffects.cpp|while (sndRandom->IsPlaying()) {|while (false) {|^tst_navigation$|tst_navigation
closed-window-not-checked|coloring_window/pages/wColoringPages_Navigation.cpp|if (!playPageTurnSounds(iPageNumberWas, iPageNumber, bRandomClicked, [self] { return isOpen(self); }))|if (!playPageTurnSounds(iPageNumberWas, iPageNumber, bRandomClicked, [] { return true; }))|^tst_navigation$|tst_navigation
leak-per-page-change|coloring_window/pages/wColoringPages_Navigation.cpp|iPageNumber = slidePageChange->value();|iPageNumber = slidePageChange->value(); static QList<QByteArray> kept; kept.append(QByteArray(300, 'x'));|^steadymemory$|tst_steadymemory
TABLE
)
# Faults of the speech engine, whose tests need the engine itself.
faults+=$'\n'"speech-engine-not-reached|platform/Speech_flite.cpp|flite_text_to_wave(text.toUtf8().constData(), voice())|nullptr|^audio_speech$|test_speech"

wanted=("$@")
selected() {
  [ ${#wanted[@]} -eq 0 ] && return 0
  local w; for w in "${wanted[@]}"; do [ "$w" = "$1" ] && return 0; done
  return 1
}

echo "Copying the source to $src"
# Only files whose content changed are written into the copy, so the build
# redoes only what changed; files gone from the source go from the copy too.
fresh=$work/fresh
rm -rf "$fresh"
mkdir -p "$fresh" "$src"
git ls-files -z --cached --others --exclude-standard | tar --null -T - -cf - | tar -xf - -C "$fresh"
(cd "$fresh" && find . -type f -print0) | while IFS= read -r -d '' f; do
  if ! cmp -s "$fresh/$f" "$src/$f"; then
    mkdir -p "$(dirname "$src/$f")"
    cp "$fresh/$f" "$src/$f"
  fi
done
(cd "$src" && find . -type f -print0) | while IFS= read -r -d '' f; do
  [ -e "$fresh/$f" ] || rm -f "$src/$f"
done
rm -rf "$fresh"
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null

export ASAN_OPTIONS=detect_leaks=0
caught=0 missed=0 broken=0
results=()
while IFS='|' read -r name file from to tests targets; do
  [ -n "$name" ] || continue
  selected "$name" || continue
  original=$(mktemp)
  cp "$src/$file" "$original"
  if ! python3 - "$src/$file" "$from" "$to" <<'PY'
import sys
path, old, new = sys.argv[1:4]
text = open(path).read()
if text.count(old) != 1:
    sys.exit(1)
open(path, "w").write(text.replace(old, new))
PY
  then
    results+=("$name: NOT APPLIED (the text is not in $file exactly once)")
    broken=$((broken + 1))
    rm -f "$original"
    continue
  fi
  # shellcheck disable=SC2086
  if ! cmake --build "$build" --target $targets -j"$(nproc)" >"$work/$name.build.log" 2>&1; then
    results+=("$name: NOT BUILT (see $work/$name.build.log)")
    broken=$((broken + 1))
  elif (cd "$build" && ctest -R "$tests" --timeout 600 >"$work/$name.test.log" 2>&1); then
    results+=("$name: missed ($tests passed)")
    missed=$((missed + 1))
  else
    results+=("$name: caught by $tests")
    caught=$((caught + 1))
  fi
  cp "$original" "$src/$file"
  touch "$src/$file"
  rm -f "$original"
  echo "${results[-1]}"
done <<<"$faults"

# Leave the copy's build as the source is, for the next run.
cmake --build "$build" -j"$(nproc)" >/dev/null || true
echo
printf '%s\n' "${results[@]}"
echo "$caught caught, $missed missed"
[ $missed -eq 0 ] && [ $broken -eq 0 ]
