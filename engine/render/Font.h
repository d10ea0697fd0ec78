#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/GlObject.h"

namespace Engine {

// A TrueType font baked once into a one-channel atlas, with a solid white corner so that plain
// rectangles can share the atlas with text in one draw.
class Font {
public:
    // One glyph to draw: its rectangle relative to the pen (pixels, y up) and its atlas UVs.
    struct Glyph {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
        glm::vec2 uvMin{0.0f};
        glm::vec2 uvMax{0.0f};
        float advance = 0.0f;
        bool visible = false;
    };

    // Throws RenderError naming the file when it cannot be read or is not a font.
    explicit Font(const std::filesystem::path& file);

    // The font's glyph at `pixelHeight`; unknown characters come out as '?'.
    [[nodiscard]] Glyph GetGlyph(char32_t codepoint, float pixelHeight) const noexcept;
    [[nodiscard]] float GetAscent(float pixelHeight) const noexcept;
    [[nodiscard]] float GetDescent(float pixelHeight) const noexcept;  // negative
    [[nodiscard]] float GetLineHeight(float pixelHeight) const noexcept;
    [[nodiscard]] float Measure(std::u32string_view line, float pixelHeight) const noexcept;
    [[nodiscard]] glm::vec2 GetWhiteUv() const noexcept { return _whiteUv; }
    [[nodiscard]] GLuint GetTexture() const noexcept { return _texture.GetId(); }

    // Finds the default font: $WALLSMASH_FONT, then DejaVu Sans Bold, then DejaVu Sans.
    [[nodiscard]] static std::filesystem::path FindDefault();

private:
    struct Baked {
        float x0, y0, x1, y1;  // atlas pixels, y down
        float xoff, yoff, advance;
    };
    static constexpr int kFirst = 32;
    static constexpr int kCount = 224;  // Latin-1 up to U+00FF
    static constexpr float kBakeHeight = 48.0f;
    static constexpr int kAtlasSize = 1024;

    std::vector<Baked> _glyphs;
    float _ascent = 0.0f;
    float _descent = 0.0f;
    float _lineGap = 0.0f;
    glm::vec2 _whiteUv{0.0f};
    GlTexture _texture;
};

}  // namespace Engine
