#!/usr/bin/env bash
# Installs the Debian packages that the build needs, only those that are missing.
set -euo pipefail

packages=(
    cmake ninja-build g++ clang pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    libglm-dev nlohmann-json3-dev libspdlog-dev libfmt-dev libcli11-dev
    libbullet-dev librecast-dev libtweeny-dev libstb-dev
    libfreetype-dev libpng-dev
    libsdl2-dev libgles-dev libegl-dev libegl1 libegl-mesa0 libgles2 libgl1-mesa-dri fonts-dejavu-core
    libclang-rt-14-dev
    emscripten nodejs dpkg-dev xz-utils
    # The web page's browser tests: the browser they drive (node's npm is checked below); the
    # one-file page's font is cut down with fonttools.
    chromium fonttools
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
# Debian's nodejs comes without npm, which its own package brings; other builds of node bundle it.
if ! command -v npm >/dev/null 2>&1; then
    missing+=(npm)
fi
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
