#!/usr/bin/env bash
# The web game as one self-contained HTML file (code, data, page and icon inlined), as an ad
# network's playable ad needs: build/web/single/wallsmash.html. Prints its path and size.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
# The font cut down to Latin-1 and the few marks the game's texts use: a tenth of its size.
font=build/web/single/DejaVuSans-Bold.ttf
mkdir -p build/web/single
pyftsubset /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf --unicodes='U+0020-00FF,U+2013,U+2014,U+2018-201D,U+2022,U+2026,U+20AC' \
    --layout-features='*' --drop-tables+=FFTM --output-file="$font"
# The first level alone, as a playable ad shows it: the first scene and level 1 with what they use
# (the later levels, their configurations and the background loops of their skies stay out).
stage=build/web/single/assets
rm -rf "$stage"
cp -r assets "$stage"
find "$stage/scenes" -name 'Level*.json' ! -name 'Level1.json' -delete
find "$stage/configs" -name 'Level*Configs.json' ! -name 'Level1Configs.json' -delete
rm -f "$stage/sounds/LoopDusk.wav" "$stage/sounds/LoopNight.wav"
printf '{\n  "scenes": ["First", "Level1"]\n}\n' >"$stage/build.json"
cmake --preset web -DWALLSMASH_SINGLE_FONT="$PWD/$font" -DWALLSMASH_SINGLE_ASSETS="$PWD/$stage" >/dev/null
# The embedded files are no link input CMake knows of: link afresh each time.
rm -f build/web/single/wallsmash.js
cmake --build --preset web --target wallsmash-single -j "${WALLSMASH_JOBS:-3}"
out=build/web/single/wallsmash.html
python3 tools/make_single_page.py app/web/page build/web/single/wallsmash.js "$out" >/dev/null
echo "$out: $(stat -c %s "$out") bytes"
