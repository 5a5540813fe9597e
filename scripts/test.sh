#!/usr/bin/env bash
# Sets everything up on Debian 12, builds Glimmerpage and runs every test:
# the unit, page, audio and end-to-end tests, then the unit tests again built
# with AddressSanitizer and UndefinedBehaviorSanitizer, and fuzzes the
# readers of resource files for a minute each.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --with-tests
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLIMMERPAGE_BUILD_TESTS=ON
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGLIMMERPAGE_SANITIZE=ON
cmake --build build-sanitize --target unit_tests -j"$jobs"
# Qt and the audio libraries keep allocations for the life of the process;
# leaks are left to the steady-memory test, the sanitizers catch bad accesses.
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
(cd build-sanitize && ctest -L unit --output-on-failure -j"$jobs")

# The fuzz targets need clang with libFuzzer; they run under the same sanitizers.
if command -v clang++ >/dev/null; then
  CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build-fuzz --target fuzz -j"$jobs"
  (cd build-fuzz && ctest -L fuzz --output-on-failure)
fi
