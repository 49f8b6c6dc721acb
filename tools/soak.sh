#!/usr/bin/env bash
# The maintainers' long soak: random presses and ticks into the controller for the given number
# of seconds (default 3600), one process per core, each with its own seed, under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-3600}
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANI_SANITIZE=ON \
  -DKORVANI_CHECKS=ON -DKORVANI_BENCH=OFF
cmake --build build-sanitize -j "$(nproc)" --target korvani-soak
pids=()
for seed in $(seq 1 "$(nproc)"); do
  build-sanitize/tools/soak/korvani-soak --seed "$seed" --seconds "$seconds" &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit $status
