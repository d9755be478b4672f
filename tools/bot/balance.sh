#!/usr/bin/env bash
# make balance: the balance report of the release build, both policies, with charts.
#   BALANCE_GAMES (default 300) games each, BALANCE_JOBS (default KALVEXA_JOBS or 4) at once.
#   A steady game that reaches an ending takes about a third of a CPU-second, so 300 games of
#   each policy at 4 at a time take a minute or two besides the build.
set -eu
cd "$(dirname "$0")/../.."
. scripts/deps.sh
kalvexa_install_deps
kalvexa_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
games="${BALANCE_GAMES:-300}"
jobs="${BALANCE_JOBS:-${KALVEXA_JOBS:-4}}"
out=build/balance
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
status=0
for policy in steady random; do
  ./build/kalvexa-bot --policy "$policy" --games "$games" --jobs "$jobs" --seed 1 --out "$out/$policy" || status=$?
done
/usr/bin/python3 tools/bot/charts.py "$out" "$out/steady" "$out/random"
echo "balance: reports in $out/steady/report.json and $out/random/report.json, charts in $out/*.png"
exit "$status"
