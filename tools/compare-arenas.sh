#!/usr/bin/env bash
# Usage: tools/compare-arenas.sh [COMMIT [GAMES [JOBS [ROUNDS]]]]
#   (defaults: de8efe0, 200 games, 4 jobs, 4 rounds)
#
# Builds COMMIT in a temporary git worktree beside the current tree (both Release), gives both
# the current tree's think-time driver (tools/bench/think_times.cpp), and plays the same rotated
# singles run with each, in turns: every round runs both, the earlier build first in odd rounds
# and second in even ones, so a load that drifts on a shared machine falls on both alike.
# (Running both at once is not fair: the faster build finishes first and leaves the slower one
# a quieter machine.) Prints, per strength, the mean ComputerMove tick of each build over all
# rounds, the ratio earlier / current and the median of the rounds' ratios, then the current
# arena's whole-run time against its games phase.
set -euo pipefail
commit=${1:-de8efe0}
games=${2:-200}
jobs=${3:-4}
rounds=${4:-4}
root=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
tmp=$(mktemp -d /tmp/korvani-compare.XXXXXX)
cleanup() {
  git -C "$root" worktree remove --force "$tmp/old" >/dev/null 2>&1 || true
  rm -rf "$tmp"
}
trap cleanup EXIT

echo "building $commit and the current tree (Release) in $tmp" >&2
git -C "$root" worktree add --detach "$tmp/old" "$commit" >/dev/null 2>&1
if ! grep -q korvani-think-times "$tmp/old/tools/bench/CMakeLists.txt"; then
  cp "$root/tools/bench/think_times.cpp" "$tmp/old/tools/bench/"
  cat >>"$tmp/old/tools/bench/CMakeLists.txt" <<'CMAKE'
if(TARGET korvani_arena)
  add_executable(korvani-think-times think_times.cpp)
  target_link_libraries(korvani-think-times PRIVATE korvani_arena)
endif()
CMAKE
fi
build() {
  cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Release -DKORVANI_TESTS=OFF >/dev/null
  cmake --build "$2" -j 6 --target korvani-think-times korvani-arena >/dev/null
}
build "$tmp/old" "$tmp/old-build"
build "$root" "$tmp/new-build"
old=$tmp/old-build/tools/bench/korvani-think-times
new=$tmp/new-build/tools/bench/korvani-think-times

echo "playing $games rotated singles games, $jobs jobs, each build in turn, $rounds rounds" >&2
for r in $(seq 1 "$rounds"); do
  if ((r % 2 == 1)); then
    "$old" 1 "$games" 1 "$jobs" >"$tmp/old.$r"
    "$new" 1 "$games" 1 "$jobs" >"$tmp/new.$r"
  else
    "$new" 1 "$games" 1 "$jobs" >"$tmp/new.$r"
    "$old" 1 "$games" 1 "$jobs" >"$tmp/old.$r"
  fi
done

# Per strength: the mean over all rounds of each build, their ratio, and the median of the
# rounds' own ratios, which a round slowed by a burst of load on the machine cannot pull far.
for r in $(seq 1 "$rounds"); do
  sed "s/^/$r old /" "$tmp/old.$r"
  sed "s/^/$r new /" "$tmp/new.$r"
done | awk -v commit="$commit" -v rounds="$rounds" '
  $3 == "strength" {
    ticks[$2, $1, $4] = $6; ms[$2, $1, $4] = $8
    total_ticks[$2, $4] += $6; total_ms[$2, $4] += $6 * $8
  }
  END {
    split("pink yellow yellow-green blue", names, " ")
    printf "%-16s %12s %12s %8s %14s\n", "strength", commit " ms", "current ms", "ratio", "median ratio"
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
arena=$tmp/new-build/tools/arena/korvani-arena
start=$(date +%s.%N)
phase=$("$arena" --seed 1 --games "$games" --rotate --jobs "$jobs" | sed -n 's/.*games per second (\(.*\) s)/\1/p')
end=$(date +%s.%N)
awk -v s="$start" -v e="$end" -v p="$phase" \
  'BEGIN { printf "current arena: whole run %.2f s, games phase %.2f s (%.0f%% more)\n", e - s, p, 100 * ((e - s) / p - 1) }'
echo "load average: $(cut -d" " -f1-3 /proc/loadavg) on $(nproc) cores"
