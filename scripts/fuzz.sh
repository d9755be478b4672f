#!/usr/bin/env bash
# Builds the file readers under libFuzzer (clang, AddressSanitizer, UBSan) into fuzz-build/
# and runs each over its committed corpus, one after the other: the save-file reader, then
# the recording reader.
#
#   scripts/fuzz.sh                           # ten minutes each, the release check
#   scripts/fuzz.sh 60                        # one minute each
#   FUZZ_TARGET=recording scripts/fuzz.sh     # one reader only (save or recording)
#   FUZZ_JOBS=4 scripts/fuzz.sh               # four workers
# Extra arguments after the seconds go to libFuzzer. New inputs land in
# fuzz-build/corpus/<reader>; a crash leaves its input in fuzz-build/ (crash-*), to be added
# to that reader's damaged corpus.
set -eu
cd "$(dirname "$0")/.."
. scripts/deps.sh
kalvexa_install_deps

seconds="${1:-600}"
[ $# -gt 0 ] && shift
targets="${FUZZ_TARGET:-save recording}"
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B fuzz-build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_PROJECT_INCLUDE="$PWD/fuzz/fuzz.cmake" \
  -DKALVEXA_BUILD_TESTS=OFF -DKALVEXA_BUILD_BENCH=OFF -DKALVEXA_BUILD_ART=OFF >/dev/null
for target in $targets; do
  cmake --build fuzz-build -j "$(kalvexa_jobs)" --target "fuzz_${target}_reader"
done

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export ASAN_OPTIONS="detect_leaks=1"
cd fuzz-build
for target in $targets; do
  case "$target" in
    save) seeds="../tests/fixtures/saves/seeds ../tests/fixtures/saves/damaged"; max_len=65536 ;;
    recording) seeds="../tests/fixtures/recordings/seeds ../tests/fixtures/recordings/damaged"; max_len=16384 ;;
    *) echo "unknown reader: $target (save or recording)"; exit 2 ;;
  esac
  mkdir -p "corpus/$target"
  echo "== fuzzing the $target reader for $seconds s"
  # shellcheck disable=SC2086
  ./"fuzz_${target}_reader" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
    ${FUZZ_JOBS:+-fork=$FUZZ_JOBS} "$@" "corpus/$target" $seeds
done
