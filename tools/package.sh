#!/usr/bin/env bash
# Builds the Debian package of the game in build-package/ (Release, with Debian's hardening
# flags) and checks it with lintian. Install it with
#   sudo apt install ./build-package/korvani_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/debian-packages.sh
ensure_packages "${KORVANI_BUILD_PACKAGES[@]}" dpkg-dev lintian
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DKORVANI_TESTS=OFF -DKORVANI_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --build build-package -j "$(nproc)"
(cd build-package && cpack -G DEB)
deb=$(ls build-package/korvani_*.deb)
lintian --fail-on error,warning "$deb"
echo "$deb"
