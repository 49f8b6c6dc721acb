#!/usr/bin/env bash
# Usage: tools/bench/move-instructions.sh [--games N] [--seed S] [BASE...]
#   --games: games of each run (default 20); --seed: the seed of the first (default 13)
#   BASE: revisions to compare the current tree with (each a commit, branch or tag)
#
# Counts the instructions of ComputerMove per strength with valgrind's callgrind, which gives the
# same figure on every run however loaded the machine is. Builds the current tree (Release) in a
# temporary folder and runs korvani-move-instructions under callgrind, collecting only its
# MeasuredComputerMove (one call of ComputerMove): for each strength on the positions of N
# singles games from seed S with that strength at every seat, as `korvani-arena --seed S --games N
# --types s,s,s,s` plays them; for yellow and blue on N doubles games with strengths 3,5,3,5; and
# once per strength and fixed position of the benchmarks. Prints per strength the searches, the
# candidates and drops they scored per move, the instructions per move and per candidate, and
# then the five functions that take the most instructions (self cost).
#
# With BASE, builds each with the current tree's tools/bench copied in, runs the same games and
# positions, and adds its instructions per move and the ratio BASE / current. Both builds play the
# same games, as they play the same moves.
set -euo pipefail
usage() {
  sed -n '2,4s/^# \{0,1\}//p' "$0" >&2
  exit 2
}
games=20
seed=13
while [ $# -gt 0 ]; do
  case $1 in
    --games | --seed)
      [ $# -ge 2 ] && [[ $2 =~ ^[0-9]+$ ]] || usage
      case $1 in
        --games) games=$2 ;;
        --seed) seed=$2 ;;
      esac
      shift 2
      ;;
    -*) usage ;;
    *) break ;;
  esac
done
((games >= 1)) || usage
bases=("$@")
root=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
for b in "${bases[@]}"; do
  git -C "$root" rev-parse --verify --quiet "$b^{commit}" >/dev/null || {
    echo "move-instructions.sh: '$b' is no revision of this repository" >&2
    exit 2
  }
done
command -v valgrind >/dev/null || { echo "move-instructions.sh: valgrind is not installed" >&2; exit 2; }
tmp=$(mktemp -d /tmp/korvani-instructions.XXXXXX)
cleanup() {
  for i in "${!bases[@]}"; do
    git -C "$root" worktree remove --force "$tmp/base$i" >/dev/null 2>&1 || true
  done
  rm -rf "$tmp"
}
trap cleanup EXIT

build() {
  cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Release -DKORVANI_TESTS=OFF -DKORVANI_GUI=OFF >/dev/null
  cmake --build "$2" -j 6 --target korvani-move-instructions >/dev/null
}
echo "building the current tree${bases[*]:+ and ${bases[*]}} (Release) in $tmp" >&2
build "$root" "$tmp/current-build"
builds=(current)
for i in "${!bases[@]}"; do
  git -C "$root" worktree add --detach "$tmp/base$i" "${bases[$i]}" >/dev/null 2>&1
  rm -rf "$tmp/base$i/tools/bench"
  cp -r "$root/tools/bench" "$tmp/base$i/tools/bench"
  # A base from before each library named its own headers keeps the source root on every
  # include path: there the headers' call has nothing to do.
  if [[ ! -f $tmp/base$i/cmake/KorvaniHeaders.cmake ]]; then
    sed -i '1i if(NOT COMMAND korvani_headers)\n  function(korvani_headers)\n  endfunction()\nendif()' \
      "$tmp/base$i/tools/bench/CMakeLists.txt"
  fi
  build "$tmp/base$i" "$tmp/base$i-build"
  builds+=("base$i")
done

# One callgrind run per build, strength and workload; six at a time, each on one core.
runs=()
for b in "${builds[@]}"; do
  for s in 2 3 4 5; do
    runs+=("$b.$s.singles $b games $s $seed $games singles $s,$s,$s,$s")
    for p in 0 1 2 3; do runs+=("$b.$s.position$p $b position $s $p"); done
  done
  for s in 3 5; do runs+=("$b.$s.doubles $b games $s $seed $games doubles 3,5,3,5"); done
done
echo "running ${#runs[@]} callgrind runs" >&2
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

# One row: the current tree's figures on the workload, then each base's.
row() {
  local label=$1 work=$2
  local moves cands drops ir
  moves=$(field "current.$work" moves)
  cands=$(field "current.$work" candidates)
  drops=$(field "current.$work" drops)
  ir=$(instructions "current.$work")
  awk -v n="$label" -v m="$moves" -v c="$cands" -v d="$drops" -v ir="$ir" \
    'BEGIN { printf "%-17s %7d %11.1f %7.1f %13.0f %13.0f", n, m, c / m, d / m, ir / m, ir / c }'
  for i in "${!bases[@]}"; do
    local bir bmoves
    bir=$(instructions "base$i.$work")
    bmoves=$(field "base$i.$work" moves)
    awk -v b="$bir" -v bm="$bmoves" -v ir="$ir" -v m="$moves" \
      'BEGIN { printf " %15.0f %7.2fx", b / bm, (b / bm) / (ir / m) }'
    [[ $bmoves == "$moves" ]] || printf '  (%s played other games: %s moves against %s)' "${bases[$i]}" "$bmoves" "$moves"
  done
  echo
}
header() {
  printf '%-17s %7s %11s %7s %13s %13s' strength moves cand/move drops "instr/move" "instr/cand"
  for b in "${bases[@]}"; do printf ' %15s %8s' "${b:0:9} i/move" ratio; done
  echo
}

echo
echo "Instructions per ComputerMove, $games singles games from seed $seed, one strength at every seat"
header
for s in 2 3 4 5; do row "${names[$s]} ($s)" "$s.singles"; done

echo
echo "The same on $games doubles games from seed $seed, strengths 3,5,3,5"
header
for s in 3 5; do row "${names[$s]} ($s)" "$s.doubles"; done

echo
echo "Instructions of one ComputerMove on each fixed position (tools/bench/bench_positions.cpp)"
printf '%-17s %10s %14s %14s %14s %14s\n' strength "" opening "middle game" "in check" "near mate"
for s in 2 3 4 5; do
  for i in "${!builds[@]}"; do
    b=${builds[$i]}
    label=current
    ((i == 0)) || label=${bases[$((i - 1))]:0:10}
    printf '%-17s %10s' "${names[$s]} ($s)" "$label"
    for p in 0 1 2 3; do printf ' %14s' "$(instructions "$b.$s.position$p")"; done
    echo
  done
done

echo
echo "Top five functions by own instructions, current tree, singles games"
for s in 2 3 4 5; do
  echo "${names[$s]} ($s):"
  callgrind_annotate "$tmp/current.$s.singles.out" 2>/dev/null |
    awk '/file:function/ { on = 1; next } on && /%\)/ { print; if (++n == 5) exit }' |
    sed -e 's/ \[[^]]*\]$//' -e 's/???://' -e 's/korvani:://g' -e 's/(anonymous namespace):://g' \
      -e 's/\(%) *[^(]*\)(.*$/\1/' -e 's/^/  /'
done
