/*
 * Bakes a range of glyphs from a TrueType file into one texture, with a white block beside them,
 * and answers layout questions from the numbers it keeps. The constructor does the slow work once,
 * at a single bake height, and needs a current OpenGL context. GetGlyph and the metric functions
 * only scale the stored numbers to the pixel height asked for. FindDefault finds a path to
 * construct from.
 */
#include "engine/render/Font.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include <stb/stb_truetype.h>

#include "engine/render/RenderError.h"

namespace Engine {

Font::Font(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw RenderError("font '" + file.string() + "' cannot be opened");
    }
    const std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    if (data.empty() || stbtt_InitFont(&info, data.data(), 0) == 0) {
        throw RenderError("font '" + file.string() + "' is not a TrueType font");
    }
    std::vector<unsigned char> atlas(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0);
    std::vector<stbtt_bakedchar> baked(kCount);
    // Leave the last rows free for the white block.
    const int rows = kAtlasSize - 8;
    if (stbtt_BakeFontBitmap(data.data(), 0, kBakeHeight, atlas.data(), kAtlasSize, rows, kFirst,
                             kCount, baked.data()) == 0) {
        throw RenderError("font '" + file.string() + "' does not fit its atlas");
    }
    // A 6 by 6 white block fills the left end of the last rows, below those given to the baker.
    // _whiteUv is its centre, three texels from each edge, so linear filtering at full size reads
    // only white.
    for (int y = kAtlasSize - 6; y < kAtlasSize; ++y) {
        for (int x = 0; x < 6; ++x) {
            atlas[static_cast<std::size_t>(y) * kAtlasSize + x] = 255;
        }
    }
    _whiteUv = glm::vec2(3.0f, kAtlasSize - 3.0f) / static_cast<float>(kAtlasSize);
    const float scale = stbtt_ScaleForPixelHeight(&info, kBakeHeight);
    int ascent = 0;
    int descent = 0;
    int gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    _ascent = static_cast<float>(ascent) * scale;
    _descent = static_cast<float>(descent) * scale;
    _lineGap = static_cast<float>(gap) * scale;
    _glyphs.reserve(kCount);
    for (const stbtt_bakedchar& b : baked) {
        _glyphs.push_back({static_cast<float>(b.x0), static_cast<float>(b.y0),
                           static_cast<float>(b.x1), static_cast<float>(b.y1), b.xoff, b.yoff,
                           b.xadvance});
    }

    _texture = MakeTexture();
    glBindTexture(GL_TEXTURE_2D, _texture.GetId());
    // Rows are single bytes without padding, so the default alignment of 4 would skew any width
    // not divisible by 4. The default is put back after the upload.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                 atlas.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

Font::Glyph Font::GetGlyph(char32_t codepoint, float pixelHeight) const noexcept {
    if (codepoint < static_cast<char32_t>(kFirst) ||
        codepoint >= static_cast<char32_t>(kFirst + kCount)) {
        // The fallback must itself lie in the baked range, because the index below is not checked
        // again.
        codepoint = U'?';
    }
    const Baked& b = _glyphs[codepoint - kFirst];
    const float s = pixelHeight / kBakeHeight;
    const float inv = 1.0f / static_cast<float>(kAtlasSize);
    Glyph g;
    g.advance = b.advance * s;
    g.visible = b.x1 > b.x0 && b.y1 > b.y0;
    // Baked offsets run down from the baseline; ours run up.
    g.min = {b.xoff * s, -(b.yoff + (b.y1 - b.y0)) * s};
    g.max = {(b.xoff + (b.x1 - b.x0)) * s, -b.yoff * s};
    // Atlas rows run down, so the glyph's bottom edge takes the larger row, y1.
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
    // Descent is normally negative, so subtracting it adds its depth: 12, -3 and 1 give 16.
    return (_ascent - _descent + _lineGap) * pixelHeight / kBakeHeight;
}

float Font::Measure(std::u32string_view line, float pixelHeight) const noexcept {
    float width = 0.0f;
    for (char32_t c : line) {
        width += GetGlyph(c, pixelHeight).advance;
    }
    return width;
}

std::filesystem::path Font::FindDefault() {
    // An empty variable counts as unset. A chosen path is not tested here; a wrong one fails in
    // the constructor.
    if (const char* chosen = std::getenv("WALLSMASH_FONT"); chosen != nullptr && *chosen != 0) {
        return chosen;
    }
    for (const char* candidate : {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                  "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
        std::error_code error;
        // With an error code this does not throw, so a failed test moves on to the next candidate.
        if (std::filesystem::exists(candidate, error)) {
            return candidate;
        }
    }
    throw RenderError(
        "no font found: install fonts-dejavu-core or set WALLSMASH_FONT to a .ttf file");
}

}  // namespace Engine
