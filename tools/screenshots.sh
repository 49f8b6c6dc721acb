#!/usr/bin/env bash
# Takes the README's screenshots under Xvfb: docs/setup.png (the setup screen as the game opens),
# docs/game.png (a game of four computer seats in progress, one seat mated), docs/kifu.png and
# docs/kifu-2x.png (the record window beside the board after a game with two mates, at scales 1
# and 2), and docs/screen-1024x768.png and docs/screen-1600x1000-2x.png (whole small screens: a
# Pawn chosen by the keyboard, the cursor ahead of it, the record and the rules open where the
# screen has room). Installs the Debian packages it needs when they are missing.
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

# The main window and the record window beside it, cut from a shot of the whole screen, at a
# scale factor.
shoot_both() {
  local seed=$1 scale=$2 out=$3
  xvfb-run -a -s "-screen 0 $((1280 * scale))x$((1024 * scale))x24" bash -c '
    set -euo pipefail
    ids=$(mktemp)
    QT_SCALE_FACTOR=$3 "$0" kifu "$1" >"$ids" &
    pid=$!
    for _ in $(seq 100); do [ "$(wc -l <"$ids")" -ge 2 ] && break; sleep 0.1; done
    import -window root -crop "$(sed -n 2p "$ids")" +repage "$2"
    kill "$pid"
    rm -f "$ids"
  ' "$build/tools/screens/korvani-screens" "$seed" "$out" "$scale"
  echo "wrote $out"
}

# The whole screen of a size, at a scale factor, in the keyboard's state.
shoot_screen() {
  local size=$1 scale=$2 out=$3
  xvfb-run -a -s "-screen 0 ${size}x24" bash -c '
    set -euo pipefail
    ids=$(mktemp)
    QT_SCALE_FACTOR=$2 "$0" keys 1 >"$ids" &
    pid=$!
    for _ in $(seq 100); do [ -s "$ids" ] && break; sleep 0.1; done
    import -window root "$1"
    kill "$pid"
    rm -f "$ids"
  ' "$build/tools/screens/korvani-screens" "$out" "$scale"
  echo "wrote $out"
}

shoot setup 1 docs/setup.png
shoot game 1 docs/game.png
shoot_both 1 1 docs/kifu.png
shoot_both 1 2 docs/kifu-2x.png
shoot_screen 1024x768 1 docs/screen-1024x768.png
shoot_screen 1600x1000 2 docs/screen-1600x1000-2x.png
