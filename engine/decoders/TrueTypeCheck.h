#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Engine {

// Checks a TrueType font before stb_truetype reads it: that reader trusts every offset and count
// in the file, so here each part it will read to bake the given characters is checked to lie in
// the file (table directory, tables, character map, metrics, glyph index and outlines), and the
// outlines it will draw to be small enough to draw quickly.
class TrueTypeCheck {
public:
    // The most bytes a font file may have.
    static constexpr std::size_t kMaxFileSize = 64u * 1024u * 1024u;

    // What is wrong with the font for baking `count` characters from `first` on, `pixelHeight`
    // high (ascent to descent) into an atlas `atlasWidth` pixels wide, or "" if nothing.
    [[nodiscard]] static std::string FindProblem(std::span<const std::uint8_t> font, int first,
                                                 int count, float pixelHeight, int atlasWidth);
};

}  // namespace Engine
