#include "engine/decoders/FontAtlas.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include <stb/stb_truetype.h>

#include "engine/decoders/TrueTypeCheck.h"

namespace Engine {

FontError::FontError(std::string file, const std::string& reason)
    : std::runtime_error("font '" + file + "' cannot be used: " + reason), _file(std::move(file)) {}

FontAtlas FontAtlas::Load(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        throw FontError(file.string(),
                        std::filesystem::exists(file, error) ? "it is not a file" : "no such file");
    }
    const auto size = std::filesystem::file_size(file, error);
    if (error || size > TrueTypeCheck::kMaxFileSize) {
        throw FontError(file.string(),
                        error ? "its size cannot be read"
                              : "it is larger than " +
                                    std::to_string(TrueTypeCheck::kMaxFileSize / (1024 * 1024)) +
                                    " MB");
    }
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    if (!in.good() && !in.eof()) {
        throw FontError(file.string(), "the file cannot be read");
    }
    return Bake(bytes, file.string());
}

FontAtlas FontAtlas::Bake(std::span<const std::uint8_t> font, const std::string& name) {
    if (const std::string problem =
            TrueTypeCheck::FindProblem(font, kFirst, kCount, kBakeHeight, kSize);
        !problem.empty()) {
        throw FontError(name, problem);
    }
    stbtt_fontinfo info;
    if (stbtt_InitFont(&info, font.data(), 0) == 0) {
        throw FontError(name, "it is not a TrueType font");
    }
    FontAtlas atlas;
    atlas._pixels.assign(static_cast<std::size_t>(kSize) * kSize, 0);
    std::vector<stbtt_bakedchar> baked(kCount);
    // Leave the last rows free for the white block. A negative result counts the characters that
    // fitted before one did not.
    const int rows = kSize - 8;
    if (stbtt_BakeFontBitmap(font.data(), 0, kBakeHeight, atlas._pixels.data(), kSize, rows, kFirst,
                             kCount, baked.data()) <= 0) {
        throw FontError(name, "its characters do not fit in an atlas of " + std::to_string(kSize) +
                                  "x" + std::to_string(kSize) + " pixels at " +
                                  std::to_string(static_cast<int>(kBakeHeight)) + " pixels high");
    }
    for (int y = kSize - 6; y < kSize; ++y) {
        for (int x = 0; x < 6; ++x) {
            atlas._pixels[static_cast<std::size_t>(y) * kSize + x] = 255;
        }
    }
    atlas._whiteUv = glm::vec2(3.0f, kSize - 3.0f) / static_cast<float>(kSize);
    const float scale = stbtt_ScaleForPixelHeight(&info, kBakeHeight);
    int ascent = 0;
    int descent = 0;
    int gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    atlas._ascent = static_cast<float>(ascent) * scale;
    atlas._descent = static_cast<float>(descent) * scale;
    atlas._lineGap = static_cast<float>(gap) * scale;
    atlas._glyphs.reserve(kCount);
    for (const stbtt_bakedchar& b : baked) {
        atlas._glyphs.push_back({static_cast<float>(b.x0), static_cast<float>(b.y0),
                                 static_cast<float>(b.x1), static_cast<float>(b.y1), b.xoff, b.yoff,
                                 b.xadvance});
    }
    return atlas;
}

}  // namespace Engine
