#!/usr/bin/env bash
# Figures of the web build (measured, not asserted): the bytes a phone downloads with gzip, the
# navigation to the first drawn frame and the per-frame work on level 10 in headless Chromium,
# the same frames natively (bench_LevelFrames, release), and the size of the one-file page.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web.sh build >/dev/null
site=build/web/site
total=0
for f in wallsmash.wasm wallsmash.js wallsmash.data; do
    raw=$(stat -c %s "$site/$f")
    packed=$(gzip -9 -c "$site/$f" | wc -c)
    total=$((total + packed))
    printf '%-16s %9d bytes, %9d with gzip\n' "$f" "$raw" "$packed"
done
printf 'a phone downloads %d bytes with gzip (wasm, JavaScript and data)\n' "$total"

log="$(mktemp)"
python3 tools/serve_web.py "$site" --port 0 >"$log" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -f "$log"' EXIT
until [ -s "$log" ]; do sleep 0.1; done
WALLSMASH_URL="$(head -n 1 "$log")" node tests/web/figures.mjs

cmake --preset release >/dev/null
cmake --build --preset release --target bench_LevelFrames -j "${WALLSMASH_JOBS:-3}" >/dev/null
build/release/bench/bench_LevelFrames --benchmark_counters_tabular=true

scripts/web-single.sh
