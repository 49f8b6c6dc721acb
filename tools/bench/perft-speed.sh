#!/usr/bin/env bash
# Usage: tools/bench/perft-speed.sh [RUNS] ARENA [OTHER_ARENA ...]   (default 5 runs)
#
# perft's nodes a second, whole-process wall time: `--perft 7` from the opening and
# `--perft 3 --seed 1 --from-ply 60` (full hands, a seat mated), on one thread and on --jobs 2, 4,
# 8 and 15. Each count's last line must be its pinned one, and first the counts at every depth up
# to those are checked against their pins (the tables of docs/perft.md), on every thread count.
# The runs of all the builds given take turns, so that a busy machine slows them alike; the
# median of RUNS is printed, less the median time of the same start counted to depth 0 (setting
# up the position, the seeded game's 60 plies included).
set -euo pipefail
runs=5
if [[ ${1:-} =~ ^[0-9]+$ ]]; then
  runs=$1
  shift
fi
(($# > 0)) || { sed -n '2,2s/^# //p' "$0" >&2; exit 2; }
arenas=("$@")
jobs_list=(1 2 4 8 15)

opening=(--mode singles --first 1)
middle=(--seed 1 --from-ply 60)
# The pinned counts, by depth: from the opening and from the 60th ply of seed 1's game.
opening_pins=(
  "perft 1 nodes 9 captures 0 promotions 0 drops 0 checks 0 mates 0 ends 0 passes 0"
  "perft 2 nodes 81 captures 1 promotions 0 drops 0 checks 0 mates 0 ends 0 passes 0"
  "perft 3 nodes 729 captures 9 promotions 0 drops 0 checks 0 mates 0 ends 0 passes 0"
  "perft 4 nodes 6561 captures 162 promotions 0 drops 0 checks 0 mates 0 ends 0 passes 0"
  "perft 5 nodes 82134 captures 3564 promotions 0 drops 0 checks 0 mates 0 ends 0 passes 0"
  "perft 6 nodes 1055321 captures 53193 promotions 0 drops 29825 checks 1656 mates 0 ends 0 passes 0"
  "perft 7 nodes 13537582 captures 689661 promotions 0 drops 375465 checks 22853 mates 0 ends 0 passes 0"
)
middle_pins=(
  "perft 1 nodes 144 captures 1 promotions 3 drops 110 checks 12 mates 0 ends 0 passes 0"
  "perft 2 nodes 23629 captures 34 promotions 0 drops 22419 checks 1995 mates 10 ends 10 passes 0"
  "perft 3 nodes 4275476 captures 22834 promotions 39 drops 3619195 checks 370112 mates 460 ends 460 passes 0"
)

fail() {
  echo "perft-speed.sh: $*" >&2
  exit 1
}

# The count's last line, checked against its pin.
count() {
  local arena=$1 pin=$2
  shift 2
  local last
  last=$("$arena" "$@" | tail -1) || fail "$arena $*: failed"
  [[ $last == "$pin" ]] || fail "$arena $*: '$last', not the pinned '$pin'"
}

# The wall seconds of one run, its output thrown away.
seconds() {
  local start=$EPOCHREALTIME
  "$@" >/dev/null
  awk -v start="$start" -v end="$EPOCHREALTIME" 'BEGIN { printf "%.6f\n", end - start }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for arena in "${arenas[@]}"; do
  [[ -x $arena ]] || fail "$arena is not a program"
  for jobs in "${jobs_list[@]}"; do
    for depth in 1 2 3 4 5 6 7; do
      count "$arena" "${opening_pins[depth - 1]}" --perft "$depth" "${opening[@]}" --jobs "$jobs"
    done
    for depth in 1 2 3; do
      count "$arena" "${middle_pins[depth - 1]}" --perft "$depth" "${middle[@]}" --jobs "$jobs"
    done
  done
done
echo "every count as pinned, depths 1-7 from the opening and 1-3 from ply 60, on --jobs ${jobs_list[*]}"
echo "load average before the runs: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) CPUs"

# Times `--perft DEPTH START` for every build and thread count, RUNS times in turn.
measure() {
  local name=$1 depth=$2 nodes=$3
  shift 3
  local -A times=()
  local -A setup=()
  for ((run = 0; run < runs; ++run)); do
    for i in "${!arenas[@]}"; do
      setup[$i]+="$(seconds "${arenas[i]}" --perft 0 "$@" --jobs 1) "
      for jobs in "${jobs_list[@]}"; do
        times[$i,$jobs]+="$(seconds "${arenas[i]}" --perft "$depth" "$@" --jobs "$jobs") "
      done
    done
  done
  for i in "${!arenas[@]}"; do
    local base one=""
    base=$(tr ' ' '\n' <<<"${setup[$i]}" | grep . | median)
    echo "$name, ${arenas[i]} (setting up: $(printf '%.3f' "$base") s)"
    printf '  %5s %10s %14s %8s\n' jobs seconds nodes/s speedup
    for jobs in "${jobs_list[@]}"; do
      local wall
      wall=$(tr ' ' '\n' <<<"${times[$i,$jobs]}" | grep . | median)
      awk -v jobs="$jobs" -v wall="$wall" -v base="$base" -v nodes="$nodes" -v one="$one" 'BEGIN {
        rate = nodes / (wall - base)
        printf "  %5d %10.3f %14.0f %7.2fx\n", jobs, wall - base, rate, one == "" ? 1 : rate / one
      }'
      [[ -n $one ]] || one=$(awk -v wall="$wall" -v base="$base" -v nodes="$nodes" \
        'BEGIN { printf "%.3f", nodes / (wall - base) }')
    done
  done
}

measure "--perft 7 from the opening" 7 13537582 "${opening[@]}"
measure "--perft 3 --seed 1 --from-ply 60" 3 4275476 "${middle[@]}"
echo "load average after the runs: $(cut -d' ' -f1-3 /proc/loadavg)"
