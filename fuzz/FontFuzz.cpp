// libFuzzer target: the input is the bytes of a font file. Baking it gives a clear error or a
// usable font: every character in the atlas, with finite metrics; never a crash.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "engine/decoders/FontAtlas.h"

namespace {

void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "a baked font is not usable: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Engine::FontAtlas;
    try {
        const FontAtlas atlas = FontAtlas::Bake(std::span(data, size), "fuzz.ttf");
        Require(atlas.GetGlyphs().size() == static_cast<std::size_t>(FontAtlas::kCount),
                "characters are missing");
        Require(atlas.GetPixels().size() ==
                    static_cast<std::size_t>(FontAtlas::kSize) * FontAtlas::kSize,
                "the atlas has the wrong size");
        Require(std::isfinite(atlas.GetAscent()) && std::isfinite(atlas.GetDescent()) &&
                    std::isfinite(atlas.GetLineGap()),
                "its metrics are not numbers");
        const auto size = static_cast<float>(FontAtlas::kSize);
        for (const FontAtlas::Baked& b : atlas.GetGlyphs()) {
            Require(b.x0 >= 0.0f && b.x0 <= b.x1 && b.x1 <= size && b.y0 >= 0.0f && b.y0 <= b.y1 &&
                        b.y1 <= size,
                    "a character lies outside the atlas");
            Require(std::isfinite(b.advance) && std::isfinite(b.xoff) && std::isfinite(b.yoff),
                    "a character's metrics are not numbers");
        }
    } catch (const Engine::FontError&) {
        // A clear error naming the file is what bad bytes should give.
    }
    return 0;
}
