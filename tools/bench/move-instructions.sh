#!/usr/bin/env bash
# Usage: tools/bench/move-instructions.sh [GAMES [SEED [BASE]]]   (defaults: 100 games, seed 1)
#
# Counts the instructions of ComputerMove per strength with valgrind's callgrind, which gives the
# same figure on every run however loaded the machine is. Builds the current tree (Release) in a
# temporary folder and runs korvani-move-instructions under callgrind, collecting only its
# MeasuredComputerMove: once per strength on the positions of GAMES fixed singles games from
# SEED, and once per strength and fixed position of the benchmarks. Prints per strength the
# searches, the candidates and drops they scored per move, the instructions per move and per
# candidate, and then the five functions that take the most instructions (self cost).
#
# With BASE (a revision), builds it too with the current tree's tools/bench copied in, runs the
# same games and positions, and adds its instructions per move and the ratio BASE / current.
set -euo pipefail
games=${1:-100}
seed=${2:-1}
base=${3:-}
root=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
tmp=$(mktemp -d /tmp/korvani-instructions.XXXXXX)
cleanup() {
  [[ -z $base ]] || git -C "$root" worktree remove --force "$tmp/base" >/dev/null 2>&1 || true
  rm -rf "$tmp"
}
trap cleanup EXIT
command -v valgrind >/dev/null || { echo "move-instructions.sh: valgrind is not installed" >&2; exit 2; }

build() {
  cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Release -DKORVANI_TESTS=OFF -DKORVANI_GUI=OFF >/dev/null
  cmake --build "$2" -j 6 --target korvani-move-instructions >/dev/null
}
echo "building the current tree${base:+ and $base} (Release) in $tmp" >&2
build "$root" "$tmp/current-build"
builds=(current)
if [[ -n $base ]]; then
  git -C "$root" worktree add --detach "$tmp/base" "$base" >/dev/null 2>&1
  rm -rf "$tmp/base/tools/bench"
  cp -r "$root/tools/bench" "$tmp/base/tools/bench"
  # A base from before each library named its own headers keeps the source root on every
  # include path: there the headers' call has nothing to do.
  if [[ ! -f $tmp/base/cmake/KorvaniHeaders.cmake ]]; then
    sed -i '1i if(NOT COMMAND korvani_headers)\n  function(korvani_headers)\n  endfunction()\nendif()' \
      "$tmp/base/tools/bench/CMakeLists.txt"
  fi
  build "$tmp/base" "$tmp/base-build"
  builds+=(base)
fi

# One callgrind run per build, strength and workload; six at a time, each on one core.
runs=()
for b in "${builds[@]}"; do
  for s in 2 3 4 5; do
    runs+=("$b.$s.games $b games $s $seed $games")
    for p in 0 1 2 3; do runs+=("$b.$s.position$p $b position $s $p"); done
  done
done
echo "running ${#runs[@]} callgrind runs (${games} games from seed $seed per strength)" >&2
run_one() {
  local tmp=$1 name=$2 b=$3
  shift 3
  valgrind --tool=callgrind --collect-atstart=no '--toggle-collect=*MeasuredComputerMove*' \
    --callgrind-out-file="$tmp/$name.out" \
    "$tmp/$b-build/tools/bench/korvani-move-instructions" "$@" \
    >"$tmp/$name.txt" 2>/dev/null
}
export -f run_one
printf '%s\n' "${runs[@]}" | xargs -P 6 -I{} bash -c "run_one $tmp {}"

instructions() { sed -n 's/^summary: //p' "$tmp/$1.out"; }
field() { awk -v k="$2" '{ for (i = 1; i < NF; i++) if ($i == k) print $(i + 1) }' "$tmp/$1.txt"; }
names=("" "" pink yellow yellow-green blue)

echo
echo "Instructions per ComputerMove, $games singles games from seed $seed (rotated strengths)"
printf '%-17s %7s %11s %7s %13s %13s' strength moves cand/move drops "instr/move" "instr/cand"
[[ -z $base ]] || printf ' %15s %7s' "$base instr/move" ratio
echo
for s in 2 3 4 5; do
  moves=$(field current.$s.games moves)
  cands=$(field current.$s.games candidates)
  drops=$(field current.$s.games drops)
  ir=$(instructions current.$s.games)
  awk -v n="${names[$s]} ($s)" -v m="$moves" -v c="$cands" -v d="$drops" -v ir="$ir" \
    'BEGIN { printf "%-17s %7d %11.1f %7.1f %13.0f %13.0f", n, m, c / m, d / m, ir / m, ir / c }'
  if [[ -n $base ]]; then
    bir=$(instructions base.$s.games)
    bmoves=$(field base.$s.games moves)
    awk -v b="$bir" -v bm="$bmoves" -v ir="$ir" -v m="$moves" \
      'BEGIN { printf " %15.0f %6.2fx", b / bm, (b / bm) / (ir / m) }'
    [[ $bmoves == "$moves" ]] || printf '  (the builds played different games: %s moves against %s)' "$bmoves" "$moves"
  fi
  echo
done

echo
echo "Instructions of one ComputerMove on each fixed position (tools/bench/bench_positions.cpp)"
printf '%-17s %10s %14s %14s %14s %14s\n' strength "" opening "middle game" "in check" "near mate"
for s in 2 3 4 5; do
  for b in "${builds[@]}"; do
    printf '%-17s %10s' "${names[$s]} ($s)" "$b"
    for p in 0 1 2 3; do printf ' %14s' "$(instructions $b.$s.position$p)"; done
    echo
  done
done

echo
echo "Top five functions by own instructions, current tree, games"
for s in 2 3 4 5; do
  echo "${names[$s]} ($s):"
  callgrind_annotate "$tmp/current.$s.games.out" 2>/dev/null |
    awk '/file:function/ { on = 1; next } on && /%\)/ { print; if (++n == 5) exit }' |
    sed -e 's/ \[[^]]*\]$//' -e 's/???://' -e 's/korvani:://g' -e 's/(anonymous namespace):://g' \
      -e 's/\(%) *[^(]*\)(.*$/\1/' -e 's/^/  /'
done
