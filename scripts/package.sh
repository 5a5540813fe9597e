#!/usr/bin/env bash
# Builds the program alone in Release into build-package/ and makes its Debian
# package there, build-package/glimmerpage_VERSION_ARCH.deb. Install it with
#   sudo apt install ./build-package/glimmerpage_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DGLIMMERPAGE_BUILD_TESTS=OFF
cmake --build build-package -j"$(nproc)"
(cd build-package && cpack -G DEB)
ls build-package/glimmerpage_*.deb
