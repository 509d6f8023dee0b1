#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks, then configures and builds.
# Usage: scripts/setup.sh [cmake build targets...]
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev zlib1g
  libgtest-dev libgmock-dev libbenchmark-dev
  # independent peers for the interoperability tests
  icoutils imagemagick python3-pil pngcheck
  # renders the printed icon sheets (PDF) for the print tests
  poppler-utils
  # opens the help and web pages in the desktop's browser
  xdg-utils
  # icons of the Windows shell's items by their freedesktop names, as PNG
  gnome-icon-theme
)

missing=()
for package in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=()
  [ "$(id -u)" -eq 0 ] || SUDO=(sudo)
  "${SUDO[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

BUILD_DIR=${GLIMWORTH_BUILD_DIR:-build}
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
if (($#)); then
  cmake --build "$BUILD_DIR" --parallel --target "$@"
else
  cmake --build "$BUILD_DIR" --parallel
fi
