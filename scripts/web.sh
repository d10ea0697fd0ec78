#!/usr/bin/env bash
# The web page: installs what is missing, builds the `web` preset into build/web/site (every file
# a static host needs, index.html the entry) and serves it on 127.0.0.1.
#
#   scripts/web.sh            build, then serve on port $PORT (default 8080) and print the address
#   scripts/web.sh build      build only
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Debian's emscripten loads its JavaScript helpers from Debian's node modules.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
cmake --preset web >/dev/null
cmake --build --preset web --target wallsmash-web -j "${WALLSMASH_JOBS:-3}"
site=build/web/site
if [ "${1:-}" = "build" ]; then
    echo "web page: $site/index.html"
    exit 0
fi
if [ $# -gt 0 ]; then
    echo "usage: scripts/web.sh [build]" >&2
    exit 2
fi
exec python3 tools/serve_web.py "$site" --port "${PORT:-8080}"
