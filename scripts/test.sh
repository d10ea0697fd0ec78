#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the include check, the debug tests, an hour
# of play by the built-in player, the simulator under node and the web page in headless Chromium,
# the fuzz targets, the save store under ThreadSanitizer, and every test again under the address
# and undefined-behaviour sanitizers. CI runs exactly this.
# Usage: scripts/test.sh            (everything)
#        scripts/test.sh PRESET     (one preset's build and tests: debug, release, asan, tsan)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs="$(nproc)"

run_preset() {
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1" -j "$jobs"
    ctest --preset "$1" -j "$jobs"
}

if [ $# -gt 0 ]; then
    run_preset "$1"
    exit 0
fi

# Includes that go against the targets' link lists fail first, before anything is built.
scripts/check-includes.sh
run_preset debug
# One hour of game time played by the built-in player, through every level and on into random
# ones; only the release simulator is built for it. An error line, a crash or memory that keeps
# growing fails the run.
scripts/soak.sh 1
# The simulator built for WebAssembly and run with node plays as the native one: the same level
# report, the same JSON lines and the same files. It reuses the release simulator built above.
# The WebAssembly libraries are kept outside the clone, so later runs on this machine reuse them.
export WALLSMASH_WEB_CACHE="${WALLSMASH_WEB_CACHE:-$HOME/.cache/wallsmash-web}"
WALLSMASH_SIM=build/release/app/wallsmash-sim tests/web/node-sim.sh
# The web page built and played in headless Chromium at a phone's viewport, by touch: the first
# level drawn, started, merged, launched and won, the next level loaded and kept over a reload,
# the panels for a browser without WebGL2 or a file that fails to load, and the one-file page.
scripts/web.sh build
scripts/web-single.sh
tests/web/run.sh
# The libFuzzer targets, 60 s each, on a scratch copy of their seed corpora; a crash, leak or
# sanitizer report fails the run and leaves its input in the scratch folder.
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
fuzz_scratch="$(mktemp -d)"
cp -r fuzz/corpus/. "$fuzz_scratch/"
# Scene inputs up to 256 KB, room for values and objects nested far past the loader's limits.
build/fuzz/fuzz/fuzz_SceneLoaderFuzz -dict=fuzz/SceneLoaderFuzz.dict -max_len=262144 -max_total_time=60 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$fuzz_scratch/" "$fuzz_scratch/SceneLoaderFuzz"
build/fuzz/fuzz/fuzz_InputScriptFuzz -max_total_time=60 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$fuzz_scratch/" "$fuzz_scratch/InputScriptFuzz"
build/fuzz/fuzz/fuzz_SaveFileFuzz -max_total_time=60 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$fuzz_scratch/" "$fuzz_scratch/SaveFileFuzz"
build/fuzz/fuzz/fuzz_PreferenceFileFuzz -max_total_time=60 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$fuzz_scratch/" "$fuzz_scratch/PreferenceFileFuzz"
build/fuzz/fuzz/fuzz_PictureFuzz -max_total_time=60 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$fuzz_scratch/" "$fuzz_scratch/PictureFuzz"
# Input scripts played on the shipped levels for a minute to five of game time each, the game's
# rules checked after every frame.
build/fuzz/fuzz/fuzz_PlayFuzz -dict=fuzz/PlayFuzz.dict -max_total_time=60 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$fuzz_scratch/" "$fuzz_scratch/PlayFuzz"
build/fuzz/fuzz/fuzz_FontFuzz -max_total_time=60 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$fuzz_scratch/" "$fuzz_scratch/FontFuzz"
rm -rf "$fuzz_scratch"
# The save store's threads, under ThreadSanitizer.
cmake --preset tsan >/dev/null
cmake --build --preset tsan --target framework_savable_tests -j "$(nproc)"
ctest --preset tsan
# Every test again under the address and undefined-behaviour sanitizers, last, so that the run
# closes on the full test count.
run_preset asan
