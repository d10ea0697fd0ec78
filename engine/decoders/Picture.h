#pragma once
// A picture: its size in pixels and its RGBA8 pixels, loaded from a PNG file or made in code.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Engine {

// Raised when a picture file is missing or cannot be decoded; names the file.
class PictureError : public std::runtime_error {
public:
    PictureError(std::string file, const std::string& reason);
    [[nodiscard]] const std::string& GetFile() const noexcept { return _file; }

private:
    std::string _file;
};

// Rows run from the bottom of the picture to its top, as screen coordinates and textures do.
class Picture {
public:
    using Pixel = glm::u8vec4;

    // A picture of one colour.
    Picture(int width, int height, Pixel fill = Pixel(255));
    // Four bytes (RGBA) per pixel, bottom row first; the byte count must match the size.
    Picture(int width, int height, std::vector<std::uint8_t> rgba);

    // The most pixels a loaded picture may have across and down.
    static constexpr int kMaxSize = 4096;

    // Loads a PNG picture of at most kMaxSize x kMaxSize pixels; throws PictureError naming the
    // file for anything else.
    [[nodiscard]] static Picture Load(const std::filesystem::path& file);
    // Decodes a PNG picture held in memory, as Load; `name` is the file name used in errors and
    // becomes the picture's path.
    [[nodiscard]] static Picture Decode(std::span<const std::byte> encoded,
                                        const std::string& name);

    [[nodiscard]] int GetWidth() const noexcept { return _width; }
    [[nodiscard]] int GetHeight() const noexcept { return _height; }
    [[nodiscard]] glm::ivec2 GetSize() const noexcept { return {_width, _height}; }
    [[nodiscard]] std::span<const std::uint8_t> GetPixels() const noexcept { return _rgba; }
    // The file or asset path it was read from; empty for a picture made in code.
    [[nodiscard]] const std::string& GetPath() const noexcept { return _path; }
    // (0, 0) is the lower-left pixel; throws std::out_of_range outside the picture.
    [[nodiscard]] Pixel GetPixel(int x, int y) const;

private:
    int _width;
    int _height;
    std::vector<std::uint8_t> _rgba;
    std::string _path;
};

}  // namespace Engine
