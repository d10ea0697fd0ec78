#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Engine {

// Raised when a font file cannot be read or is no font that can be used; names the file.
class FontError : public std::runtime_error {
public:
    FontError(std::string file, const std::string& reason);
    [[nodiscard]] const std::string& GetFile() const noexcept { return _file; }

private:
    std::string _file;
};

// A font's characters from U+0020 to U+00FF baked once into a one-channel atlas, with a solid
// white corner so that plain rectangles can share the atlas with text. FreeType reads the font
// (TrueType or OpenType outlines) and draws its characters, unhinted.
class FontAtlas {
public:
    // One baked character: its place in the atlas (pixels, y down), its offset from the pen and
    // its advance, at kBakeHeight.
    struct Baked {
        float x0, y0, x1, y1;
        float xoff, yoff, advance;
    };
    static constexpr int kFirst = 32;
    static constexpr int kCount = 224;
    static constexpr float kBakeHeight = 48.0f;
    static constexpr int kSize = 1024;
    // The most bytes a font file may have.
    static constexpr std::size_t kMaxFileSize = 64u * 1024u * 1024u;

    // Throw FontError naming the file when it cannot be read or used.
    [[nodiscard]] static FontAtlas Load(const std::filesystem::path& file);
    [[nodiscard]] static FontAtlas Bake(std::span<const std::uint8_t> font,
                                        const std::string& name);

    [[nodiscard]] const std::vector<Baked>& GetGlyphs() const noexcept { return _glyphs; }
    // At kBakeHeight, in pixels; the descent is negative.
    [[nodiscard]] float GetAscent() const noexcept { return _ascent; }
    [[nodiscard]] float GetDescent() const noexcept { return _descent; }
    [[nodiscard]] float GetLineGap() const noexcept { return _lineGap; }
    // kSize x kSize bytes, top row first.
    [[nodiscard]] const std::vector<std::uint8_t>& GetPixels() const noexcept { return _pixels; }
    [[nodiscard]] glm::vec2 GetWhiteUv() const noexcept { return _whiteUv; }

private:
    FontAtlas() = default;

    std::vector<Baked> _glyphs;
    float _ascent = 0.0f;
    float _descent = 0.0f;
    float _lineGap = 0.0f;
    std::vector<std::uint8_t> _pixels;
    glm::vec2 _whiteUv{0.0f};
};

}  // namespace Engine
