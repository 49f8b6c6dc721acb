#!/usr/bin/env bash
# Usage: tools/compare-arenas.sh [--games N] [--jobs N] [--rounds N] [--build-jobs N] BASE
#   BASE: the revision to compare the current tree with (a commit, branch or tag)
#   --games: rotated singles games a round (default 200); --jobs: threads they play on
#   (default 4); --rounds: rounds of both builds (default 4); --build-jobs: parallel compile
#   jobs of each build (default: as --jobs)
#
# Builds BASE in a temporary git worktree beside the current tree (both Release) and plays the
# same rotated singles run with each (korvani-arena --think-times), in turns: every round runs
# both, the earlier build first in odd rounds and second in even ones, so a load that drifts on
# a shared machine falls on both alike. (Running both at once is not fair: the faster build
# finishes first and leaves the slower one a quieter machine.) Prints, per strength, the mean
# ComputerMove tick of each build over all rounds, the ratio base / current and the median of
# the rounds' ratios, then the current arena's whole run against its games phase. A BASE from
# before --think-times is played with the korvani-think-times driver it had.
set -euo pipefail
usage() {
  sed -n '2,6s/^# \{0,1\}//p' "$0" >&2
  exit 2
}
games=200
jobs=4
rounds=4
build_jobs=
while [ $# -gt 0 ]; do
  case $1 in
    --games | --jobs | --rounds | --build-jobs)
      [ $# -ge 2 ] && [[ $2 =~ ^[1-9][0-9]*$ ]] || usage
      case $1 in
        --games) games=$2 ;;
        --jobs) jobs=$2 ;;
        --rounds) rounds=$2 ;;
        --build-jobs) build_jobs=$2 ;;
      esac
      shift 2
      ;;
    -*) usage ;;
    *) break ;;
  esac
done
[ $# -eq 1 ] || usage
base=$1
build_jobs=${build_jobs:-$jobs}
root=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
git -C "$root" rev-parse --verify --quiet "$base^{commit}" >/dev/null || {
  echo "compare-arenas.sh: '$base' is no revision of this repository" >&2
  exit 2
}
tmp=$(mktemp -d /tmp/korvani-compare.XXXXXX)
cleanup() {
  git -C "$root" worktree remove --force "$tmp/old" >/dev/null 2>&1 || true
  rm -rf "$tmp"
}
trap cleanup EXIT

echo "building $base and the current tree (Release) in $tmp" >&2
git -C "$root" worktree add --detach "$tmp/old" "$base" >/dev/null 2>&1
build() {
  cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Release -DKORVANI_TESTS=OFF >/dev/null
  cmake --build "$2" -j "$build_jobs" --target "${@:3}" >/dev/null
}
# How each build is asked for its think times, as "strength T ticks N mean_ms M" lines.
if grep -q -- '--think-times' "$tmp/old/tools/arena/options.cpp"; then
  build "$tmp/old" "$tmp/old-build" korvani-arena
  old=("$tmp/old-build/tools/arena/korvani-arena" --seed 1 --games "$games" --rotate --jobs "$jobs"
    --think-times)
elif grep -q korvani-think-times "$tmp/old/tools/bench/CMakeLists.txt" 2>/dev/null; then
  build "$tmp/old" "$tmp/old-build" korvani-think-times
  old=("$tmp/old-build/tools/bench/korvani-think-times" 1 "$games" 1 "$jobs")
else
  echo "compare-arenas.sh: $base has neither korvani-arena --think-times nor korvani-think-times" >&2
  exit 2
fi
build "$root" "$tmp/new-build" korvani-arena
arena=$tmp/new-build/tools/arena/korvani-arena
new=("$arena" --seed 1 --games "$games" --rotate --jobs "$jobs" --think-times)

echo "playing $games rotated singles games, $jobs jobs, each build in turn, $rounds rounds" >&2
for r in $(seq 1 "$rounds"); do
  if ((r % 2 == 1)); then
    "${old[@]}" >"$tmp/old.$r"
    "${new[@]}" >"$tmp/new.$r"
  else
    "${new[@]}" >"$tmp/new.$r"
    "${old[@]}" >"$tmp/old.$r"
  fi
done

# Per strength: the mean over all rounds of each build, their ratio, and the median of the
# rounds' own ratios, which a round slowed by a burst of load on the machine cannot pull far.
for r in $(seq 1 "$rounds"); do
  sed "s/^/$r old /" "$tmp/old.$r"
  sed "s/^/$r new /" "$tmp/new.$r"
done | awk -v base="$base" -v rounds="$rounds" '
  $3 == "strength" {
    ticks[$2, $1, $4] = $6; ms[$2, $1, $4] = $8
    total_ticks[$2, $4] += $6; total_ms[$2, $4] += $6 * $8
  }
  END {
    split("pink yellow yellow-green blue", names, " ")
    printf "%-16s %12s %12s %8s %14s\n", "strength", base " ms", "current ms", "ratio", "median ratio"
    for (s = 2; s <= 5; s++) {
      a = total_ms["old", s] / total_ticks["old", s]; b = total_ms["new", s] / total_ticks["new", s]
      n = 0
      for (r = 1; r <= rounds; r++) ratio[++n] = ms["old", r, s] / ms["new", r, s]
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (ratio[j] < ratio[i]) { t = ratio[i]; ratio[i] = ratio[j]; ratio[j] = t }
      median = n % 2 ? ratio[(n + 1) / 2] : (ratio[n / 2] + ratio[n / 2 + 1]) / 2
      printf "%-16s %12.4f %12.4f %7.2fx %13.2fx\n", names[s - 1] " (" s ")", a, b, a / b, median
    }
  }'

# The whole run against its games phase, which the arena prints as "games per second (T s)".
start=$(date +%s.%N)
phase=$("$arena" --seed 1 --games "$games" --rotate --jobs "$jobs" | sed -n 's/.*games per second (\(.*\) s)/\1/p')
end=$(date +%s.%N)
awk -v s="$start" -v e="$end" -v p="$phase" \
  'BEGIN { printf "current arena: whole run %.2f s, games phase %.2f s (%.0f%% more)\n", e - s, p, 100 * ((e - s) / p - 1) }'
echo "load average: $(cut -d" " -f1-3 /proc/loadavg) on $(nproc) cores"
