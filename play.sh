#!/usr/bin/env bash
# Builds Korvani and starts the game. Installs the Debian packages it needs when they are
# missing.
set -euo pipefail
cd "$(dirname "$0")"
source tools/debian-packages.sh
ensure_packages "${KORVANI_BUILD_PACKAGES[@]}"
cmake -S . -B build-play -DCMAKE_BUILD_TYPE=Release -DKORVANI_TESTS=OFF -DKORVANI_BENCH=OFF
cmake --build build-play -j "$(nproc)" --target korvani
exec ./build-play/app/korvani "$@"
