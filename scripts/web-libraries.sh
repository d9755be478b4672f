#!/usr/bin/env bash
# The libraries the browser build links, compiled to WebAssembly from Debian's own source
# packages at pinned versions. Sourced by scripts/web-build.sh. They are built once and kept
# outside the work tree, under a folder named after this recipe (the versions, the flags and
# the compiler), so a second build of the game finds them ready and a changed recipe builds
# anew beside the old one.

# Source package = version, in the order they are built (each finds the ones before it).
KALVEXA_WEB_SOURCES=(
  zlib=1:1.2.13.dfsg-1
  libpng1.6=1.6.39-2+deb12u5
  libjpeg-turbo=1:2.1.5-2
  libogg=1.3.5-3
  libvorbis=1.3.7-1
  freetype=2.12.1+dfsg-5+deb12u4
  harfbuzz=6.0.0+dfsg-3
  libsdl2=2.26.5+dfsg-1
  libsdl2-image=2.6.3+dfsg-1
  libsdl2-ttf=2.20.1+dfsg-2
  libsdl2-mixer=2.6.2+dfsg-2
  libjsoncpp=1.9.5-4
  lz4=1.9.4-1
)

# Every library shares the game's code generation: exceptions on (jsoncpp throws and the
# game catches), no threads (the game reads ahead inline in the browser; see docs/WEB.md).
KALVEXA_WEB_LIB_CFLAGS="-O2 -fexceptions"

# The machine is shared: library builds run at most three jobs at once.
kalvexa_web_lib_jobs() {
  local jobs
  jobs=$(kalvexa_jobs)
  [ "$jobs" -gt 3 ] && jobs=3
  echo "$jobs"
}

kalvexa_web_cache_root() { echo "${XDG_CACHE_HOME:-$HOME/.cache}/kalvexa-web"; }

# The folder this recipe's libraries live in: a digest of this file and the compiler.
kalvexa_web_lib_key() {
  local compiler
  compiler=$(emcc --version 2>/dev/null | head -n 1)
  { cat "${BASH_SOURCE[0]}"; echo "$compiler"; } | sha256sum | cut -c1-16
}

# Emscripten's default test runner passes a flag Node 20 refuses, which makes every
# configure-time size check fail; plain node runs the checks.
kalvexa_web_cmake() {
  local src="$1" build="$2"; shift 2
  emcmake cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$KALVEXA_WEB_PREFIX" -DCMAKE_PREFIX_PATH="$KALVEXA_WEB_PREFIX" \
    -DCMAKE_FIND_ROOT_PATH="$KALVEXA_WEB_PREFIX" \
    -DCMAKE_C_FLAGS="$KALVEXA_WEB_LIB_CFLAGS" -DCMAKE_CXX_FLAGS="$KALVEXA_WEB_LIB_CFLAGS" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="/usr/bin/node;--no-experimental-fetch" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$build.configure.log" 2>&1 || {
    echo "Configuring $src failed; see $build.configure.log"
    tail -n 20 "$build.configure.log"
    return 1
  }
  cmake --build "$build" -j "$(kalvexa_web_lib_jobs)" >"$build.build.log" 2>&1 &&
    cmake --install "$build" >>"$build.build.log" 2>&1 || {
    echo "Building $src failed; see $build.build.log"
    tail -n 20 "$build.build.log"
    return 1
  }
}

# Sources are kept by package and version, apart from the builds: a changed recipe builds
# again without fetching again.
kalvexa_web_sources_root() { echo "$(kalvexa_web_cache_root)/sources"; }

# The unpacked source of one "package=version" (apt-get source names it NAME-UPSTREAM).
kalvexa_web_source_dir() {
  local folder
  folder="$(kalvexa_web_sources_root)/$(echo "$1" | tr ':=' '__')"
  find "$folder" -mindepth 1 -maxdepth 1 -type d -name "${1%%=*}-[0-9]*" 2>/dev/null | head -n 1
}

kalvexa_web_fetch_sources() {
  local entry folder
  for entry in "${KALVEXA_WEB_SOURCES[@]}"; do
    [ -n "$(kalvexa_web_source_dir "$entry")" ] && continue
    folder="$(kalvexa_web_sources_root)/$(echo "$entry" | tr ':=' '__')"
    mkdir -p "$folder"
    echo "Fetching Debian's source of $entry"
    (cd "$folder" && apt-get source -qq "$entry" >"$folder/fetch.log" 2>&1) || {
      echo "apt-get source $entry failed; see $folder/fetch.log"
      tail -n 5 "$folder/fetch.log"
      rm -rf "$folder"/*/
      return 1
    }
  done
}

# One library: its configure and build, from its unpacked source into the prefix.
kalvexa_web_build_one() {
  local work="$1" entry="$2" package="${2%%=*}" src build
  build="$work/build/$package"
  src=$(kalvexa_web_source_dir "$entry")
  rm -rf "$build"
  mkdir -p "$work/build"
  echo "Building $package for the browser"
  case "$package" in
  zlib)
    # Its CMake file names a Windows resource the Debian tarball leaves out; its own
    # configure script needs nothing of the kind. It builds in a copy of the sources.
    cp -r "$src" "$build" && src="$build"
    (cd "$src" && CFLAGS="$KALVEXA_WEB_LIB_CFLAGS" emconfigure ./configure --static \
      --prefix="$KALVEXA_WEB_PREFIX" >"$build.configure.log" 2>&1 &&
      emmake make -j "$(kalvexa_web_lib_jobs)" install >"$build.build.log" 2>&1) || {
      echo "Building zlib failed; see $build.*.log"
      return 1
    }
    ;;
  libpng1.6)
    kalvexa_web_cmake "$src" "$build" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
      -DPNG_EXECUTABLES=OFF -DPNG_BUILD_ZLIB=OFF -DZLIB_ROOT="$KALVEXA_WEB_PREFIX"
    ;;
  libjpeg-turbo)
    kalvexa_web_cmake "$src" "$build" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF \
      -DWITH_TURBOJPEG=OFF -DCMAKE_INSTALL_DEFAULT_LIBDIR=lib
    ;;
  libogg)
    kalvexa_web_cmake "$src" "$build" -DINSTALL_DOCS=OFF
    ;;
  libvorbis)
    kalvexa_web_cmake "$src" "$build"
    ;;
  freetype)
    # No HarfBuzz here (it is built after, on this FreeType), no brotli or bzip2.
    kalvexa_web_cmake "$src" "$build" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
      -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON
    ;;
  harfbuzz)
    kalvexa_web_cmake "$src" "$build" -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF \
      -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_UTILS=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_TESTS=OFF
    ;;
  libsdl2)
    # The browser provides video, audio, events and timers; no threads (see the flags). Its
    # configure checks must link: compiled only, they find libraries that are not there (iconv).
    kalvexa_web_cmake "$src" "$build" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
      -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
    ;;
  libsdl2-image)
    kalvexa_web_cmake "$src" "$build" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
      -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON \
      -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JXL=OFF \
      -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
      -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
      -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
    ;;
  libsdl2-ttf)
    kalvexa_web_cmake "$src" "$build" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
      -DSDL2TTF_HARFBUZZ=ON
    ;;
  libsdl2-mixer)
    kalvexa_web_cmake "$src" "$build" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
      -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF \
      -DSDL2MIXER_FLAC=OFF \
      -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_MP3=OFF \
      -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_CMD=OFF
    ;;
  libjsoncpp)
    kalvexa_web_cmake "$src" "$build" -DJSONCPP_WITH_TESTS=OFF -DJSONCPP_WITH_POST_BUILD_UNITTEST=OFF \
      -DJSONCPP_WITH_PKGCONFIG_SUPPORT=OFF -DBUILD_STATIC_LIBS=ON -DBUILD_OBJECT_LIBS=OFF
    ;;
  lz4)
    # Built in a copy: its makefile writes beside the sources, which stay as fetched.
    cp -r "$src" "$build" && src="$build"
    (cd "$src/lib" && emmake make -j "$(kalvexa_web_lib_jobs)" CFLAGS="$KALVEXA_WEB_LIB_CFLAGS" \
      liblz4.a >"$build.build.log" 2>&1 &&
      mkdir -p "$KALVEXA_WEB_PREFIX/lib" "$KALVEXA_WEB_PREFIX/include" &&
      cp liblz4.a "$KALVEXA_WEB_PREFIX/lib/" && cp lz4.h lz4hc.h lz4frame.h "$KALVEXA_WEB_PREFIX/include/") || {
      echo "Building lz4 failed; see $build.build.log"
      return 1
    }
    ;;
  *)
    echo "No recipe for $package"
    return 1
    ;;
  esac
}

# kalvexa_web_libraries: sets KALVEXA_WEB_PREFIX to the folder holding every library,
# building what is missing. Each library leaves a stamp, so an interrupted build resumes.
kalvexa_web_libraries() {
  local work entry package
  work="$(kalvexa_web_cache_root)/$(kalvexa_web_lib_key)"
  KALVEXA_WEB_PREFIX="$work/prefix"
  export KALVEXA_WEB_PREFIX
  [ -f "$work/complete" ] && return 0
  echo "Building the browser's libraries from Debian's sources into $work (once)"
  kalvexa_web_fetch_sources || return 1
  mkdir -p "$KALVEXA_WEB_PREFIX/include" "$work/stamps"
  # CLI11 is headers only: Debian's own package installs them for the desktop build.
  cp -r /usr/include/CLI "$KALVEXA_WEB_PREFIX/include/"
  for entry in "${KALVEXA_WEB_SOURCES[@]}"; do
    package="${entry%%=*}"
    [ -f "$work/stamps/$package" ] && continue
    kalvexa_web_build_one "$work" "$entry" || return 1
    touch "$work/stamps/$package"
  done
  touch "$work/complete"
}
