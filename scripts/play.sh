#!/usr/bin/env bash
# Builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
if [ -x build/release/app/wallsmash ]; then
    exec build/release/app/wallsmash "$@"
fi
echo "Everything is built, but the windowed game is not yet part of the build."
