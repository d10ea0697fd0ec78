/*
 * Uploads a baked font atlas as a texture and turns characters into rectangles and atlas
 * coordinates for a wanted pixel height. Metrics stay as baked and are scaled by pixelHeight /
 * kBakeHeight on each query, so one texture serves every size. Open gathers candidate paths in
 * order of preference and returns the first that loads. Constructing a Font needs a current GL
 * context.
 */
#include "engine/gles/Font.h"

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/gles/RenderError.h"

namespace Engine {

Font::Font(const std::filesystem::path& file) : Font(FontAtlas::Load(file)) {}

Font::Font(const FontAtlas& atlas)
    : _glyphs(atlas.GetGlyphs()),
      _ascent(atlas.GetAscent()),
      _descent(atlas.GetDescent()),
      _lineGap(atlas.GetLineGap()),
      _whiteUv(atlas.GetWhiteUv()) {
    _texture = MakeTexture();
    glBindTexture(GL_TEXTURE_2D, _texture.GetId());
    // Atlas rows are packed one byte per pixel, while GL's default expects rows to start at
    // multiples of 4 bytes. The default is put back at the end for later uploads.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                 atlas.GetPixels().data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

Font::Glyph Font::GetGlyph(char32_t codepoint, float pixelHeight) const noexcept {
    // Must come before the subtraction below, which would otherwise index outside the table.
    if (codepoint < static_cast<char32_t>(kFirst) ||
        codepoint >= static_cast<char32_t>(kFirst + kCount)) {
        codepoint = U'?';
    }
    const Baked& b = _glyphs[codepoint - kFirst];
    const float s = pixelHeight / kBakeHeight;
    const float inv = 1.0f / static_cast<float>(kAtlasSize);
    Glyph g;
    g.advance = b.advance * s;
    // An empty box, as for a space, has nothing to draw, but its advance still moves the pen.
    g.visible = b.x1 > b.x0 && b.y1 > b.y0;
    // Baked offsets run down from the baseline; ours run up.
    g.min = {b.xoff * s, -(b.yoff + (b.y1 - b.y0)) * s};
    // With yoff -20, a box 24 high and s = 0.5, min.y is -2, below the baseline, and max.y is 10.
    g.max = {(b.xoff + (b.x1 - b.x0)) * s, -b.yoff * s};
    // The atlas runs downwards, so the lower corner takes y1.
    g.uvMin = {b.x0 * inv, b.y1 * inv};
    g.uvMax = {b.x1 * inv, b.y0 * inv};
    return g;
}

float Font::GetAscent(float pixelHeight) const noexcept {
    return _ascent * pixelHeight / kBakeHeight;
}
float Font::GetDescent(float pixelHeight) const noexcept {
    return _descent * pixelHeight / kBakeHeight;
}
float Font::GetLineHeight(float pixelHeight) const noexcept {
    // Descent is negative, so subtracting it adds its depth.
    return (_ascent - _descent + _lineGap) * pixelHeight / kBakeHeight;
}

float Font::Measure(std::u32string_view line, float pixelHeight) const noexcept {
    float width = 0.0f;
    for (char32_t c : line) {
        width += GetGlyph(c, pixelHeight).advance;
    }
    return width;
}

Font Font::Open(const std::filesystem::path& chosen) {
    std::vector<std::filesystem::path> candidates;
    if (!chosen.empty()) {
        candidates.push_back(chosen);
    }
    // A variable set to nothing counts as unset.
    if (const char* set = std::getenv("WALLSMASH_FONT"); set != nullptr && *set != 0) {
        candidates.emplace_back(set);
    }
    for (const char* fallback : {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                 "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
        std::error_code error;
        // Missing fallbacks are skipped silently, while a chosen or configured path is always
        // tried, so its failure gets logged.
        if (std::filesystem::exists(fallback, error)) {
            candidates.emplace_back(fallback);
        }
    }
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        try {
            return Font(candidates[i]);
        } catch (const FontError& error) {
            Log::Error(std::string(error.what()) +
                       (i + 1 < candidates.size() ? "; the default font is used instead" : ""));
        }
    }
    throw RenderError(
        "no usable font: install fonts-dejavu-core or set WALLSMASH_FONT to a TrueType font");
}

}  // namespace Engine
