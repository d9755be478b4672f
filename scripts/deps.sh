#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build, the tests and the art pipeline need.
# Sourced by ./play and ./test; safe to run again: it only installs what is missing.

KALVEXA_PACKAGES=(
  build-essential cmake make pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libfontconfig-dev fonts-noto-cjk fonts-noto-color-emoji
  libjsoncpp-dev liblz4-dev libcli11-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang clang-format libclang-rt-14-dev
  librsvg2-bin sox libsox-fmt-all python3
  python3-matplotlib
  desktop-file-utils appstream
)

kalvexa_missing_packages() {
  local missing=()
  for p in "${KALVEXA_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  echo "${missing[@]}"
}

kalvexa_install_deps() {
  local missing
  missing=$(kalvexa_missing_packages)
  [ -z "$missing" ] && return 0
  echo "Installing missing packages: $missing"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo="sudo"
    else
      echo "These packages are missing and there is no sudo. Install them as root with:"
      echo "  apt-get update && apt-get install -y $missing"
      exit 1
    fi
  fi
  $sudo apt-get update -qq || true
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing || {
    echo "Package installation failed."
    exit 1
  }
}

# KALVEXA_JOBS caps the parallel jobs (several builds sharing one machine).
kalvexa_jobs() { echo "${KALVEXA_JOBS:-$(nproc 2>/dev/null || echo 2)}"; }

# kalvexa_build DIR [cmake args...]: configures once, then builds everything.
kalvexa_build() {
  local dir="$1"; shift
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S . -B "$dir" "$@" || exit 1
  fi
  cmake --build "$dir" -j "$(kalvexa_jobs)" || exit 1
}
