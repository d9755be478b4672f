#!/usr/bin/env bash
# The browser game's test and benchmark, against build-web/site (make web builds it):
#   web/test/run.sh test     # the Playwright test (node's test runner)
#   web/test/run.sh bench    # the start-up and frame-time benchmark lines
# playwright-core comes from npm at the version package-lock.json pins; the browser is
# Debian's chromium (KALVEXA_CHROMIUM names another).
set -eu
cd "$(dirname "$0")"
if [ ! -d node_modules/playwright-core ]; then
  npm ci --no-audit --no-fund --loglevel=error
fi
case "${1:-test}" in
  test) exec node --test --test-concurrency=1 game.test.mjs ;;
  bench) exec node bench.mjs ;;
  *) echo "usage: web/test/run.sh test|bench"; exit 2 ;;
esac
