#!/usr/bin/env bash
# Soak run: the built-in player plays the whole build list headless for HOURS hours of game time,
# into the random levels, round after round. Fails on an error line in the simulator's output, on
# a crash, on a level that goes on for longer than a level may (the level report's limit, 300 s of
# game time: a level the player can neither win nor lose), or when resident memory grows by more
# than 5 MB between the end of the first tenth of the run and its end.
# Usage: scripts/soak.sh HOURS   (e.g. 1 in CI, 24 for a day; fractions such as 0.1 work too)
# Environment: WALLSMASH_SIM   the simulator to run (default: the release build's, built first)
#              JOBS            build jobs (default: all processors)
set -euo pipefail
cd "$(dirname "$0")/.."

hours="${1:-}"
if ! [[ "$hours" =~ ^[0-9]+([.][0-9]+)?$ ]] || [[ "$hours" =~ ^0+([.]0*)?$ ]]; then
    echo "usage: scripts/soak.sh HOURS   (hours of game time, more than 0)" >&2
    exit 2
fi
limit_bytes=$((5 * 1024 * 1024))
# The longest a level may last, as the level report (wallsmash-sim --level-report) allows it.
level_limit=300
seconds="$(awk -v h="$hours" 'BEGIN { printf "%.3f", h * 3600 }')"
# A hundred memory readings over the run; the one at the end of the first tenth is the baseline.
every="$(awk -v s="$seconds" 'BEGIN { printf "%.3f", s / 100 }')"
baseline_at="$(awk -v s="$seconds" 'BEGIN { printf "%.3f", s / 10 }')"

sim="${WALLSMASH_SIM:-}"
if [[ -z "$sim" ]]; then
    cmake --preset release >/dev/null
    cmake --build --preset release --target wallsmash-sim -j "${JOBS:-$(nproc)}" >/dev/null
    sim=build/release/app/wallsmash-sim
fi

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
kept="$scratch/kept.jsonl"

echo "soak: ${hours} h of game time (${seconds} s) with $sim"
started="$(date +%s)"
# Only the lines the checks read are kept: logs, scene loads, memory readings and the summary.
set +e
"$sim" --autoplay --seconds "$seconds" --memory-every "$every" --data-dir "$scratch/data" \
    2>"$scratch/stderr" | grep -E '"kind":"(log|scene|memory|summary)"' >"$kept"
status="${PIPESTATUS[0]}"
set -e
elapsed=$(($(date +%s) - started))

failed=0
fail() {
    echo "soak: FAILED: $*" >&2
    failed=1
}

if ((status != 0)); then
    if ((status > 128)); then
        fail "the simulator died of signal $((status - 128)) ($(kill -l $((status - 128)) 2>/dev/null || echo '?'))"
    else
        fail "the simulator exited with $status"
    fi
    if [[ -s "$scratch/stderr" ]]; then
        echo "soak: its standard error, last lines:" >&2
        tail -n 20 "$scratch/stderr" >&2
    fi
fi

errors="$(grep -c '"kind":"log","level":"error"' "$kept" || true)"
if ((errors > 0)); then
    fail "the simulator printed $errors error line(s); the first:"
    grep -m 1 '"kind":"log","level":"error"' "$kept" >&2
fi
warnings="$(grep -c '"kind":"log","level":"warning"' "$kept" || true)"

if ! grep -q '"kind":"summary"' "$kept"; then
    fail "the run ended without its summary line"
fi

# Levels: each stands from its scene's load to the next load, the last one to the end of the run.
while read -r index loaded lasted; do
    fail "level scene $index, loaded at ${loaded} s of game time, lasted ${lasted} s, more than ${level_limit} s"
done < <(awk -v end="$seconds" -v limit="$level_limit" '
    function close_level(at) {
        if (index_ != "" && index_ + 0 > 0 && at - loaded > limit)
            printf "%s %.1f %.1f\n", index_, loaded, at - loaded
    }
    /"kind":"scene"/ {
        t = $0; sub(/.*"t":/, "", t); sub(/,.*/, "", t)
        i = $0; sub(/.*"index":/, "", i); sub(/[,}].*/, "", i)
        close_level(t + 0)
        index_ = i; loaded = t + 0
    }
    END { close_level(end + 0) }' "$kept")
levels="$(grep -c '"kind":"scene","index":[1-9]' "$kept" || true)"

# Memory: the reading at the end of the first tenth against the last one.
read -r baseline last count < <(awk -v from="$baseline_at" '
    /"kind":"memory"/ {
        t = $0; sub(/.*"t":/, "", t); sub(/,.*/, "", t)
        r = $0; sub(/.*"rss":/, "", r); sub(/[,}].*/, "", r)
        if (r == "null") next
        if (base == "" && t + 0.001 >= from + 0) base = r
        last = r; n++
    }
    END { print (base == "" ? "-" : base), (last == "" ? "-" : last), n + 0 }' "$kept")
if [[ "$baseline" == "-" || "$last" == "-" ]]; then
    fail "no memory readings to compare ($count read)"
else
    growth=$((last - baseline))
    printf 'soak: resident memory %.1f MB after the first tenth, %.1f MB at the end (%+.2f MB)\n' \
        "$(awk -v b="$baseline" 'BEGIN { print b / 1048576 }')" \
        "$(awk -v b="$last" 'BEGIN { print b / 1048576 }')" \
        "$(awk -v g="$growth" 'BEGIN { print g / 1048576 }')"
    if ((growth > limit_bytes)); then
        fail "resident memory grew by $((growth / 1024)) KB, more than $((limit_bytes / 1024)) KB"
    fi
fi

summary="$(grep '"kind":"summary"' "$kept" | tail -n 1 || true)"
wins="$(sed -n 's/.*"TotalFinishedScenes":\([0-9]*\).*/\1/p' <<<"$summary")"
echo "soak: ${elapsed} s of wall time, $levels level(s) played, $((${wins:-1} - 1)) won, $warnings warning line(s)"
if ((failed)); then
    exit 1
fi
echo "soak: ok"
