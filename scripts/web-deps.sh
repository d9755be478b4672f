#!/usr/bin/env bash
# What the browser build and its test need beyond the desktop's (scripts/deps.sh): Debian's
# emscripten, the source lines apt-get source reads, fontTools for the font subsets,
# pngquant for the pictures, and Chromium with Node for the browser test. Sourced by
# scripts/web-build.sh and ./test.

KALVEXA_WEB_PACKAGES=(
  emscripten dpkg-dev python3-fonttools fonts-noto-cjk pngquant librsvg2-bin
  chromium
)

# The deb-src lines for bookworm, its updates and its security archive.
KALVEXA_WEB_SOURCES_LIST=/etc/apt/sources.list.d/kalvexa-web-sources.sources

kalvexa_web_as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    echo "Run as root: $*"
    return 1
  fi
}

kalvexa_web_has_source_lines() {
  grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ || grep -qs '^deb-src ' /etc/apt/sources.list
}

kalvexa_web_install_deps() {
  local missing=() p
  for p in "${KALVEXA_WEB_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  # Node and npm may come from elsewhere than Debian (a newer Node carries its own npm).
  command -v node >/dev/null 2>&1 || missing+=(nodejs)
  command -v npm >/dev/null 2>&1 || missing+=(npm)
  local update=0
  if ! kalvexa_web_has_source_lines; then
    echo "Adding Debian's source lines (deb-src) for the browser's libraries"
    kalvexa_web_as_root tee "$KALVEXA_WEB_SOURCES_LIST" >/dev/null <<'LINES' || return 1
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
LINES
    update=1
  fi
  [ ${#missing[@]} -eq 0 ] && [ $update -eq 0 ] && return 0
  kalvexa_web_as_root apt-get update -qq || true
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive kalvexa_web_as_root apt-get install -y --no-install-recommends "${missing[@]}" || {
    echo "Package installation failed."
    return 1
  }
}
