/*
 * Turns an encoded image into a buffer of RGBA bytes with the bottom row first, and reads single
 * pixels back from it. Load checks the path and reads the bytes, Decode has stb_image unpack them
 * and flips the rows, and the constructor that takes a buffer checks its length. Trouble with a
 * file or its data is thrown as PictureError, while a bad size or coordinate throws a standard
 * exception.
 */
#include "engine/assets/Picture.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>

#include <stb/stb_image.h>

namespace Engine {
namespace {

constexpr int kChannels = 4;

// The sides are checked before the casts, since a negative int would become a huge size_t. A 10x5
// picture needs 10 * 5 * 4 = 200 bytes.
std::size_t ByteCount(int width, int height) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("a picture needs a positive size, not " +
                                    std::to_string(width) + "x" + std::to_string(height));
    }
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kChannels;
}

struct StbFree {
    void operator()(stbi_uc* data) const noexcept { stbi_image_free(data); }
};

}  // namespace

PictureError::PictureError(std::string file, const std::string& reason)
    : std::runtime_error("cannot load picture '" + file + "': " + reason), _file(std::move(file)) {}

Picture::Picture(int width, int height, Pixel fill)
    : _width(width), _height(height), _rgba(ByteCount(width, height)) {
    for (std::size_t i = 0; i < _rgba.size(); i += kChannels) {
        _rgba[i] = fill.r;
        _rgba[i + 1] = fill.g;
        _rgba[i + 2] = fill.b;
        _rgba[i + 3] = fill.a;
    }
}

Picture::Picture(int width, int height, std::vector<std::uint8_t> rgba)
    : _width(width), _height(height), _rgba(std::move(rgba)) {
    // ByteCount also throws here for a zero or negative side, before the lengths are compared.
    if (_rgba.size() != ByteCount(width, height)) {
        throw std::invalid_argument("a " + std::to_string(width) + "x" + std::to_string(height) +
                                    " picture needs " + std::to_string(ByteCount(width, height)) +
                                    " bytes, not " + std::to_string(_rgba.size()));
    }
}

Picture Picture::Load(const std::filesystem::path& file) {
    std::error_code error;
    // With an error code a failed lookup returns false instead of throwing, so the caller still
    // gets a PictureError.
    if (!std::filesystem::exists(file, error)) {
        throw PictureError(file.string(), "no such file");
    }
    if (!std::filesystem::is_regular_file(file, error)) {
        throw PictureError(file.string(), "not a file");
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file that could not be opened has its fail flag set and stops here, before Decode would
    // call it empty.
    if (!in.good() && !in.eof()) {
        throw PictureError(file.string(), "the file cannot be read");
    }
    return Decode(std::as_bytes(std::span(bytes)), file.string());
}

Picture Picture::Decode(std::span<const std::byte> encoded, const std::string& name) {
    if (encoded.empty()) {
        throw PictureError(name, "the file is empty");
    }
    // stb_image takes the length as an int, so a larger size would not survive the cast below.
    if (encoded.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw PictureError(name, "the file is too large");
    }
    int width = 0;
    int height = 0;
    int channelsInFile = 0;
    // Asking for kChannels yields four bytes per pixel whatever the file holds. The unique_ptr
    // frees the buffer even if a later step throws.
    std::unique_ptr<stbi_uc, StbFree> data(stbi_load_from_memory(
        reinterpret_cast<const stbi_uc*>(encoded.data()), static_cast<int>(encoded.size()), &width,
        &height, &channelsInFile, kChannels));
    if (!data) {
        const char* reason = stbi_failure_reason();
        throw PictureError(name, std::string("not a readable picture (") +
                                     (reason != nullptr ? reason : "unknown reason") + ")");
    }
    // The file stores its top row first; ours is the bottom row.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * kChannels;
    std::vector<std::uint8_t> rgba(rowBytes * static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row) {
        // With a height of 3, row 0 is copied from source row 2 and row 2 from source row 0.
        const stbi_uc* source = data.get() + static_cast<std::size_t>(height - 1 - row) * rowBytes;
        std::copy_n(source, rowBytes, rgba.begin() + static_cast<std::ptrdiff_t>(row * rowBytes));
    }
    Picture picture(width, height, std::move(rgba));
    picture._path = name;
    return picture;
}

Picture::Pixel Picture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") is outside a " + std::to_string(_width) + "x" +
                                std::to_string(_height) + " picture");
    }
    // In a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                           static_cast<std::size_t>(x)) *
                          kChannels;
    return {_rgba[i], _rgba[i + 1], _rgba[i + 2], _rgba[i + 3]};
}

}  // namespace Engine
