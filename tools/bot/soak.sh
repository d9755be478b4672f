#!/usr/bin/env bash
# make soak: the long campaign. SOAK_GAMES (default 10000) random games on the release
# build and SOAK_ASAN_GAMES (default 1000) under AddressSanitizer and UndefinedBehavior-
# Sanitizer, SOAK_JOBS (default KALVEXA_JOBS or 4) at once. Any crash, sanitizer report,
# exception or soft-lock fails it; each one's replay is in build*/soak/failures/.
set -u
cd "$(dirname "$0")/../.."
. scripts/deps.sh
kalvexa_install_deps
jobs="${SOAK_JOBS:-${KALVEXA_JOBS:-4}}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="abort_on_error=0:detect_leaks=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
kalvexa_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
kalvexa_build build-asan -DCMAKE_BUILD_TYPE=Debug -DKALVEXA_SANITIZE=ON
status=0
./build/kalvexa-bot --policy random --games "${SOAK_GAMES:-10000}" --jobs "$jobs" --seed 1000000 \
  --out build/soak --charts || status=1
./build-asan/kalvexa-bot --policy random --games "${SOAK_ASAN_GAMES:-1000}" --jobs "$jobs" --seed 2000000 \
  --out build-asan/soak || status=1
if [ "$status" -eq 0 ]; then echo "soak: no failure"; else echo "soak: failures, see build*/soak/report.json"; fi
exit "$status"
