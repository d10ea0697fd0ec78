#!/usr/bin/env bash
# The headless simulator built for WebAssembly, run with node, against the native one: the level
# report must win the same levels, and the JSON lines of the same runs (the built-in player with
# a seed, a recorded input script replayed, a scripted session), the files each run leaves in its
# data folder and the input script each records must be the same, byte for byte.
# Environment: WALLSMASH_SIM   the native simulator (default: the release build's, built first)
#              JOBS            build jobs (default: all processors)
set -euo pipefail
cd "$(dirname "$0")/../.."

jobs="${JOBS:-$(nproc)}"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
scripts/install-deps.sh
cmake --preset web >/dev/null
cmake --build --preset web --target wallsmash-sim -j "$jobs" >/dev/null
native="${WALLSMASH_SIM:-}"
if [[ -z "$native" ]]; then
    cmake --preset release >/dev/null
    cmake --build --preset release --target wallsmash-sim -j "$jobs" >/dev/null
    native=build/release/app/wallsmash-sim
fi
# Node 20's fetch cannot read the .wasm from a file path; its older loader can.
web=(node --no-experimental-fetch build/web/app/wallsmash-sim.js)

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
passed=0
failed=0

# Runs both simulators with the same arguments; NAME's output and data folder are compared.
compare() {
    local name="$1"
    shift
    local n="$scratch/$name.native" w="$scratch/$name.web" ns=0 ws=0
    "$native" "$@" --data-dir "$n.data" >"$n.out" 2>"$n.err" || ns=$?
    "${web[@]}" "$@" --data-dir "$w.data" >"$w.out" 2>"$w.err" || ws=$?
    local lines same
    lines="$(wc -l <"$n.out")"
    same="$(paste -d '\n' "$n.out" "$w.out" | awk 'NR % 2 { a = $0; next } a == $0 { s++ } END { print s + 0 }')"
    local files_same=yes
    if [[ -e "$n.data" || -e "$w.data" ]]; then
        diff -r "$n.data" "$w.data" >"$scratch/$name.files" 2>&1 || files_same=no
    fi
    if [[ "$ns" -eq "$ws" ]] && cmp -s "$n.out" "$w.out" && [[ "$files_same" == yes ]]; then
        echo "node-sim: $name: same ($lines of $lines lines, exit $ns, data folder the same)"
        passed=$((passed + 1))
    else
        echo "node-sim: $name: DIFFERENT: $same of $lines native lines the same ($(wc -l <"$w.out") in node)," \
            "exit $ns native, $ws node, data folder the same: $files_same"
        diff "$n.out" "$w.out" | head -10 || true
        head -5 "$scratch/$name.files" "$w.err" 2>/dev/null || true
        failed=$((failed + 1))
    fi
}

compare level-report --level-report
for seed in 1 2 3; do
    compare "autoplay-seed-$seed" --autoplay --seconds 600 --seed "$seed"
done
compare autoplay-phone --autoplay --seconds 300 --seed 4 --platform phone --screen 1170x2532
compare scripted-session --input docs/screenshots/game.jsonl
"$native" --autoplay --seconds 240 --seed 7 --record "$scratch/recorded.jsonl" >/dev/null
compare recorded-replay --input "$scratch/recorded.jsonl" --seconds 240

# The input script each writes of the same run: times and positions printed alike.
"$native" --autoplay --seconds 300 --seed 5 --record "$scratch/record.native" >/dev/null
"${web[@]}" --autoplay --seconds 300 --seed 5 --record "$scratch/record.web" >/dev/null
if cmp -s "$scratch/record.native" "$scratch/record.web"; then
    echo "node-sim: recording: same ($(wc -l <"$scratch/record.native") lines)"
    passed=$((passed + 1))
else
    echo "node-sim: recording: DIFFERENT"
    diff "$scratch/record.native" "$scratch/record.web" | head -10 || true
    failed=$((failed + 1))
fi

echo "node-sim: $passed passed, $failed failed"
[[ "$failed" -eq 0 ]]
