#!/usr/bin/env bash
# Builds Korvani and runs every test suite: once plainly, once under AddressSanitizer and
# UndefinedBehaviorSanitizer, and once more without the Qt parts, with Qt hidden from the build, so
# that the rules, the computer player, the flow, the surface, the arena and the soak are shown to
# build and pass without it; the builds with checks then build as the package does, Release without
# the checks, and run the rules', computer players', flow's and arena's tests and the signature
# there. Installs the Debian packages it needs when they are missing.
set -euo pipefail
cd "$(dirname "$0")"
source tools/debian-packages.sh
ensure_packages "${KORVANI_TEST_PACKAGES[@]}"

jobs=${KORVANI_JOBS:-$(nproc)}
configure_and_test() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -DKORVANI_WERROR=ON -DKORVANI_CHECKS=ON "$@"
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")
}

echo "== plain build =="
configure_and_test build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== sanitized build =="
# libdbus's own leak, seen when a sanitized window program runs on a real X display.
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan-suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
configure_and_test build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANI_SANITIZE=ON -DKORVANI_BENCH=OFF
echo "== build without Qt =="
configure_and_test build-noqt -DCMAKE_BUILD_TYPE=Release -DKORVANI_GUI=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON -DKORVANI_BENCH=OFF
echo "== shipped configuration =="
# Release without the checks, as the package is built: the rules', the computer players', the
# flow's and the arena's suites, the arena's runs and its signature, with no precondition or
# derived-state comparison to lean on.
cmake -S . -B build-release -DKORVANI_WERROR=ON -DKORVANI_CHECKS=OFF -DCMAKE_BUILD_TYPE=Release \
  -DKORVANI_GUI=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON -DKORVANI_BENCH=OFF
cmake --build build-release -j "$jobs"
(cd build-release && ctest --output-on-failure -j "$jobs" -L '^(game|ai|flow|tools)$' &&
  ctest --output-on-failure -j "$jobs" -R '^arena\.')
