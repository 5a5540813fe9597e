#!/usr/bin/env bash
# Builds the benchmarks in Release in build-bench, runs them and prints one
# table: every time as a multiple of one memcpy of a 3200 by 2400 32-bit
# picture measured in the same run, memory in MB, each against its goal.
# A missed goal is reported, not failed: the script exits 0 once they ran,
# and non-zero only when a benchmark could not run to its end.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-bench
benchmarks=(bench_pages bench_fill bench_navigation bench_speech bench_undo)

# OpenCV is the reference the fill and the scaling are compared with. Only
# the benchmarks use it, so it is not among the program's dependencies.
if ! dpkg-query -W -f='${Status}' libopencv-dev 2>/dev/null | grep -q "install ok installed"; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends libopencv-dev \
    || echo "libopencv-dev could not be installed: the benchmarks run without their OpenCV references"
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target "${benchmarks[@]}" -j"$(nproc)"

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
crashed=()
for b in "${benchmarks[@]}"; do
  echo "== $b"
  # Speech is timed as it plays: into a private audio server of its own when
  # PulseAudio is installed (tests/lib/pulse.sh), else with no audio output.
  run=("$build/bench/$b")
  if [ "$b" = bench_speech ] && command -v pulseaudio >/dev/null; then
    run=(bash -c '. tests/lib/pulse.sh && pulse_start >/dev/null && "$0"' "$build/bench/$b")
  fi
  # Qt's and the audio layer's start-up chatter goes to stderr; keep it out.
  if ! "${run[@]}" >"$out/$b.txt" 2>"$out/$b.err"; then
    crashed+=("$b")
    echo "$b ended abnormally; its error output:"
    tail -n 20 "$out/$b.err"
  fi
  cat "$out/$b.txt"
done

cpu=$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')
echo
echo "## Benchmarks"
echo
echo "$(date -u '+%Y-%m-%d %H:%M UTC'), ${cpu:-unknown CPU}, $(nproc) cores," \
     "load average $(cut -d' ' -f1-3 /proc/loadavg), Release build."
echo
echo "| benchmark | figure | measured | ratio | goal | result |"
echo "|---|---|---:|---:|---|---|"
for b in "${benchmarks[@]}"; do
  grep -E '^\| ' "$out/$b.txt" | grep -v -E '^\| benchmark \|' || true
done
echo
for b in "${benchmarks[@]}"; do
  grep -E '^(note \(|[a-z]+: unit = )' "$out/$b.txt" || true
done
if [ ${#crashed[@]} -gt 0 ]; then
  echo "Did not run to the end: ${crashed[*]}"
  exit 1
fi
