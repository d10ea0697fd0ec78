#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Font;

// A text broken into lines at word boundaries to fit a width, each line with its width in pixels:
// what drawing a text costs before its glyphs are placed.
struct TextLayout {
    struct Line {
        std::u32string text;
        float width = 0.0f;
    };
    std::vector<Line> lines;

    // Wraps at spaces to `width`; lines after '\n' start afresh; a word wider than `width` keeps
    // a line of its own.
    [[nodiscard]] static TextLayout Make(std::string_view utf8, const Font& font, float pixelSize,
                                         float width);
};

}  // namespace Engine
