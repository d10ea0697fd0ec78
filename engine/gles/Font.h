#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/decoders/FontAtlas.h"
#include "engine/gles/GlObject.h"

namespace Engine {

// A TrueType font's atlas (FontAtlas) on the GPU, with the metrics to lay out text in it.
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

    // Throws FontError naming the file when it cannot be read or used.
    explicit Font(const std::filesystem::path& file);
    explicit Font(const FontAtlas& atlas);

    // The font for all text: `chosen` when given and usable, else the default font:
    // $WALLSMASH_FONT, then DejaVu Sans Bold, then DejaVu Sans. Each unusable one is an error line
    // naming it; throws RenderError when none is usable.
    [[nodiscard]] static Font Open(const std::filesystem::path& chosen);

    // The font's glyph at `pixelHeight`; unknown characters come out as '?'.
    [[nodiscard]] Glyph GetGlyph(char32_t codepoint, float pixelHeight) const noexcept;
    [[nodiscard]] float GetAscent(float pixelHeight) const noexcept;
    [[nodiscard]] float GetDescent(float pixelHeight) const noexcept;  // negative
    [[nodiscard]] float GetLineHeight(float pixelHeight) const noexcept;
    [[nodiscard]] float Measure(std::u32string_view line, float pixelHeight) const noexcept;
    [[nodiscard]] glm::vec2 GetWhiteUv() const noexcept { return _whiteUv; }
    [[nodiscard]] GLuint GetTexture() const noexcept { return _texture.GetId(); }

private:
    using Baked = FontAtlas::Baked;
    static constexpr int kFirst = FontAtlas::kFirst;
    static constexpr int kCount = FontAtlas::kCount;  // Latin-1 up to U+00FF
    static constexpr float kBakeHeight = FontAtlas::kBakeHeight;
    static constexpr int kAtlasSize = FontAtlas::kSize;

    std::vector<Baked> _glyphs;
    float _ascent = 0.0f;
    float _descent = 0.0f;
    float _lineGap = 0.0f;
    glm::vec2 _whiteUv{0.0f};
    GlTexture _texture;
};

}  // namespace Engine
