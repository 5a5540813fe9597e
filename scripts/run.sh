#!/usr/bin/env bash
# Sets everything up on Debian 12, builds Glimmerpage and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The program alone: the tests and benchmarks are left to scripts/test.sh.
cmake --build build --target Glimmerpage -j"$(nproc)"
exec build/Glimmerpage.app/Contents/MacOS/Glimmerpage
