#!/usr/bin/env bash
# Builds the Debian package of the game in build-package/ (Release). Install it with
#   sudo apt install ./build-package/korvani_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/debian-packages.sh
ensure_packages "${KORVANI_BUILD_PACKAGES[@]}" dpkg-dev
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DKORVANI_TESTS=OFF -DKORVANI_BENCH=OFF
cmake --build build-package -j "$(nproc)"
(cd build-package && cpack -G DEB)
ls build-package/korvani_*.deb
