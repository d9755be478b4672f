#!/usr/bin/env bash
# make web: the browser game in build-web/site, ready for any static web host.
#
#   scripts/web-build.sh           # build, then print the first visit's size and the benchmarks
#   scripts/web-build.sh --no-bench
#
# The libraries are built once from Debian's sources (scripts/web-libraries.sh) and kept in
# ${XDG_CACHE_HOME:-~/.cache}/kalvexa-web; the content (pictures, sounds) comes from the
# desktop build's art targets in build/; then only the game is compiled again.
set -u
cd "$(dirname "$0")/.."
. scripts/deps.sh
. scripts/web-deps.sh
. scripts/web-libraries.sh

bench=1
[ "${1:-}" = "--no-bench" ] && bench=0

kalvexa_install_deps
kalvexa_web_install_deps || exit 1
# Emscripten's optimiser is a Node program that needs Debian's acorn.
export NODE_PATH=/usr/share/nodejs
kalvexa_web_libraries || exit 1

# The pictures and sounds, made by the desktop build's art pipeline.
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null || exit 1
fi
echo "== the content (build/content)"
cmake --build build -j "$(kalvexa_jobs)" --target art sounds >/dev/null || exit 1

# The font subsets, kept by a digest of what decides them.
fonts="$(kalvexa_web_cache_root)/fonts/$(cat web/fonts.py data/*.json | sha256sum | cut -c1-16)"
if [ ! -f "$fonts/sans.otf" ]; then
  echo "== the font subsets (once for these texts)"
  rm -rf "$fonts"
  /usr/bin/python3 web/fonts.py --data data --out "$fonts.partial" && mv "$fonts.partial" "$fonts" || exit 1
fi

echo "== the browser game (build-web)"
if [ ! -f build-web/CMakeCache.txt ]; then
  mkdir -p build-web
  emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$KALVEXA_WEB_PREFIX" -DCMAKE_FIND_ROOT_PATH="$KALVEXA_WEB_PREFIX" \
    -DKALVEXA_WEB_CONTENT="$PWD/build/content" -DKALVEXA_WEB_FONTS="$fonts" >build-web/configure.log 2>&1 || {
    tail -n 30 build-web/configure.log
    rm -f build-web/CMakeCache.txt
    exit 1
  }
else
  cmake -S . -B build-web -DKALVEXA_WEB_FONTS="$fonts" >/dev/null || exit 1
fi
cmake --build build-web -j "$(kalvexa_jobs)" || exit 1

if [ "$bench" -eq 1 ]; then
  echo "== the browser benchmarks"
  web/test/run.sh bench || exit 1
fi
