#!/usr/bin/env bash
# Builds the save-file reader under libFuzzer (clang, AddressSanitizer, UBSan) into
# fuzz-build/ and runs it over the committed corpus.
#
#   scripts/fuzz.sh                 # ten minutes, the release check
#   scripts/fuzz.sh 60              # one minute
#   FUZZ_JOBS=4 scripts/fuzz.sh     # four workers
# Extra arguments after the seconds go to libFuzzer. New inputs land in fuzz-build/corpus;
# a crash leaves its input in fuzz-build/ (crash-*), to be added to the damaged corpus.
set -eu
cd "$(dirname "$0")/.."
. scripts/deps.sh
kalvexa_install_deps

seconds="${1:-600}"
[ $# -gt 0 ] && shift
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B fuzz-build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_PROJECT_INCLUDE="$PWD/fuzz/fuzz.cmake" \
  -DKALVEXA_BUILD_TESTS=OFF -DKALVEXA_BUILD_BENCH=OFF -DKALVEXA_BUILD_ART=OFF >/dev/null
cmake --build fuzz-build -j "$(kalvexa_jobs)" --target fuzz_save_reader

mkdir -p fuzz-build/corpus
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export ASAN_OPTIONS="detect_leaks=1"
cd fuzz-build
exec ./fuzz_save_reader -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
  ${FUZZ_JOBS:+-fork=$FUZZ_JOBS} "$@" \
  corpus ../tests/fixtures/saves/seeds ../tests/fixtures/saves/damaged
