#!/usr/bin/env bash
# Builds the libFuzzer target over the soak driver with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, fuzzes for the given number of seconds (default 3600) with the
# kept corpus in tests/fuzz_corpus, and ends with the line coverage of flow/ that the kept and the
# new inputs reach (llvm-cov). New interesting inputs land in build-fuzz/corpus; merge the
# worthwhile ones back with:
#   build-fuzz/tools/soak/korvani-fuzz -merge=1 tests/fuzz_corpus build-fuzz/corpus
# FUZZ_JOBS (default 1) runs that many fuzzing processes at once.
#
# FUZZ_TARGET=korvani-fuzz-notation fuzzes the notation's readers instead, from the seeds in
# tests/notation_corpus (every input must read back as itself or be refused with a reason), and
# FUZZ_TARGET=korvani-fuzz-perft perft at depths 1 and 2 from the positions those read (it must
# agree with the move entry and the turn rule); both skip the coverage step. Their new inputs
# land in build-fuzz/notation/corpus and build-fuzz/perft/corpus; merge the worthwhile ones back
# into tests/notation_corpus, which the tests replay through both.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/debian-packages.sh
ensure_packages "${KORVANI_BUILD_PACKAGES[@]}" clang libclang-rt-14-dev llvm-14

seconds=${1:-3600}
jobs=${FUZZ_JOBS:-1}
target=${FUZZ_TARGET:-korvani-fuzz}
build() {
  local dir=$1 flags=$2
  CC=clang CXX=clang++ cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANI_FUZZ=ON \
    -DKORVANI_CHECKS=ON -DKORVANI_TESTS=OFF -DKORVANI_BENCH=OFF -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
  cmake --build "$dir" -j "${BUILD_JOBS:-$(nproc)}" --target "$target"
}
build build-fuzz "-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -g"
mkdir -p build-fuzz/corpus
if [ "$target" = korvani-fuzz-notation ] || [ "$target" = korvani-fuzz-perft ]; then
  # Each from a folder of its own, where libFuzzer leaves its logs, so both can run at once.
  name=${target#korvani-fuzz-}
  mkdir -p "build-fuzz/$name/corpus"
  (cd "build-fuzz/$name" && "../tools/soak/$target" -max_total_time="$seconds" -max_len=400 \
    -timeout=10 -print_final_stats=1 -jobs="$jobs" -workers="$jobs" corpus ../../tests/notation_corpus)
  exit 0
fi
# From inside the build folder, where libFuzzer leaves its per-job logs and any crash files. New
# inputs stay short (a few hundred steps), so that a core tries some 200 a second; the kept
# corpus's longer matches, which play games to their end, are replayed in full by the tests and
# by the coverage below.
(cd build-fuzz && tools/soak/korvani-fuzz -max_total_time="$seconds" -max_len=256 -timeout=10 \
  -print_final_stats=1 -jobs="$jobs" -workers="$jobs" corpus ../tests/fuzz_corpus)

# Coverage: the same target built with clang's source coverage, run once over both corpora.
build build-fuzz-coverage "-fsanitize=fuzzer-no-link -fprofile-instr-generate -fcoverage-mapping"
profiles=build-fuzz-coverage/profiles
rm -rf "$profiles" && mkdir -p "$profiles"
LLVM_PROFILE_FILE="$profiles/%p.profraw" build-fuzz-coverage/tools/soak/korvani-fuzz -runs=0 \
  tests/fuzz_corpus build-fuzz/corpus 2>/dev/null
llvm-profdata-14 merge -sparse "$profiles"/*.profraw -o "$profiles/merged.profdata"
echo "== coverage of flow/ by tests/fuzz_corpus and build-fuzz/corpus =="
llvm-cov-14 report build-fuzz-coverage/tools/soak/korvani-fuzz \
  -instr-profile="$profiles/merged.profdata" "$PWD"/flow/*.cpp
