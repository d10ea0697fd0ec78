#!/usr/bin/env bash
# The web game as one self-contained HTML file (code, data, page and icon inlined), as an ad
# network's playable ad needs: build/web/single/wallsmash.html. Prints its path and size.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
cmake --preset web >/dev/null
cmake --build --preset web --target wallsmash-single -j "${WALLSMASH_JOBS:-3}"
out=build/web/single/wallsmash.html
python3 tools/make_single_page.py app/web/page build/web/single/wallsmash.js "$out" >/dev/null
echo "$out: $(stat -c %s "$out") bytes"
