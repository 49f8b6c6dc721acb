#!/usr/bin/env bash
# Takes the README's screenshots under Xvfb: docs/setup.png (the setup screen as the game opens)
# and docs/game.png (a game of four computer seats in progress, one seat mated). Installs the
# Debian packages it needs when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/debian-packages.sh
ensure_packages "${KORVANI_BUILD_PACKAGES[@]}" xvfb xauth imagemagick

build=build-screens
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DKORVANI_TESTS=OFF -DKORVANI_BENCH=OFF
cmake --build "$build" -j "$(nproc)" --target korvani-screens
mkdir -p docs

# One shot: the window in `state`, grabbed by its X window id once it is painted.
shoot() {
  local state=$1 seed=$2 out=$3
  xvfb-run -a -s '-screen 0 1024x768x24' bash -c '
    set -euo pipefail
    ids=$(mktemp)
    "$0" "$1" "$2" >"$ids" &
    pid=$!
    for _ in $(seq 100); do [ -s "$ids" ] && break; sleep 0.1; done
    import -window "$(head -n 1 "$ids")" "$3"
    kill "$pid"
    rm -f "$ids"
  ' "$build/tools/screens/korvani-screens" "$state" "$seed" "$out"
  echo "wrote $out"
}

shoot setup 1 docs/setup.png
shoot game 1 docs/game.png
