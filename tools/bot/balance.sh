#!/usr/bin/env bash
# make balance: the balance report of the players that aim. For each difficulty and each
# ending (0, the year's end, to 10) the steady player aiming at it plays BALANCE_GAMES
# (default 300) games from seed 1, BALANCE_JOBS (default KALVEXA_JOBS or 3) at once; then
# tools/bot/balance.py writes the table (build/balance/balance.json) and the charts
# (build/balance/*.png). Same seeds, same numbers.
#   BALANCE_TARGETS       the endings to play (default "0 1 2 3 4 5 6 7 8 9 10")
#   BALANCE_DIFFICULTIES  default "normal relaxed"
#   BALANCE_OUT           default build/balance
#   BALANCE_BOT           a built kalvexa-bot to use instead of building the release build
# An aiming game lasts up to a CPU-second: the whole report is some 6,600 games, about
# twenty minutes at 3 at a time. Exit status 3 when a game crashed, met a sanitizer report,
# an exception or a soft-lock.
set -eu
# Paths given are taken from where the script was started.
bot="${BALANCE_BOT:+$(realpath "$BALANCE_BOT")}"
out="$(realpath -m "${BALANCE_OUT:-$(dirname "$0")/../../build/balance}")"
cd "$(dirname "$0")/../.."
if [ -z "$bot" ]; then
  . scripts/deps.sh
  kalvexa_install_deps
  kalvexa_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
  bot=./build/kalvexa-bot
fi
games="${BALANCE_GAMES:-300}"
jobs="${BALANCE_JOBS:-${KALVEXA_JOBS:-3}}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
status=0
for difficulty in ${BALANCE_DIFFICULTIES:-normal relaxed}; do
  for target in ${BALANCE_TARGETS:-0 1 2 3 4 5 6 7 8 9 10}; do
    "$bot" --policy steady --target "$target" --difficulty "$difficulty" --games "$games" --jobs "$jobs" \
      --seed 1 --out "$out/$difficulty/target-$target" || status=$?
  done
done
/usr/bin/python3 tools/bot/balance.py "$out"
exit "$status"
