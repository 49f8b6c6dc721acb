#!/usr/bin/env bash
# Builds the libFuzzer target over the soak driver with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and fuzzes for the given number of seconds (default 3600) with the
# kept corpus in tests/fuzz_corpus. New interesting inputs land in build-fuzz/corpus; merge the
# worthwhile ones back with: build-fuzz/tools/soak/korvani-fuzz -merge=1 tests/fuzz_corpus build-fuzz/corpus
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/debian-packages.sh
ensure_packages "${KORVANI_BUILD_PACKAGES[@]}" clang libclang-rt-14-dev

seconds=${1:-3600}
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -g"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANI_FUZZ=ON \
  -DKORVANI_CHECKS=ON -DKORVANI_TESTS=OFF -DKORVANI_BENCH=OFF -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build build-fuzz -j "$(nproc)" --target korvani-fuzz
mkdir -p build-fuzz/corpus
build-fuzz/tools/soak/korvani-fuzz -max_total_time="$seconds" -max_len=4096 \
  -jobs="${FUZZ_JOBS:-1}" -workers="${FUZZ_JOBS:-1}" build-fuzz/corpus tests/fuzz_corpus
