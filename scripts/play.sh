#!/usr/bin/env bash
# Builds the game and starts it; arguments go to the game (e.g. --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target wallsmash -j "$(nproc)"
exec build/release/app/wallsmash "$@"
