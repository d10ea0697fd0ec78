#!/usr/bin/env bash
# The browser tests of the web page: serves the built page (build/web/site, or the folder given)
# on 127.0.0.1 at a free port, plays it in headless Chromium by touch, and stops the server; the
# one-file page (build/web/single/wallsmash.html) is played too when it has been made.
#   tests/web/run.sh [site folder]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
site="$(cd "${1:-$root/build/web/site}" && pwd)"
here="$root/tests/web"
[ -f "$site/index.html" ] || { echo "no page in $site: run scripts/web.sh build" >&2; exit 2; }
# puppeteer-core, pinned by the lock file; it downloads no browser.
if [ ! -d "$here/node_modules/puppeteer-core" ]; then
    (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
fi

log="$(mktemp)"
python3 "$root/tools/serve_web.py" "$site" --port 0 >"$log" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -f "$log"' EXIT
for _ in $(seq 100); do
    address="$(head -n 1 "$log")"
    [ -n "$address" ] && break
    kill -0 "$server" 2>/dev/null || { echo "the page's server did not start" >&2; exit 1; }
    sleep 0.1
done
[ -n "$address" ] || { echo "the page's server did not start" >&2; exit 1; }
echo "serving $site at $address"
# The one-file page too, where it has been made.
single="$root/build/web/single/wallsmash.html"
if [ -f "$single" ]; then
    export WALLSMASH_SINGLE="$single"
fi
WALLSMASH_URL="$address" node --test --test-concurrency=1 "$here/page.test.mjs"
