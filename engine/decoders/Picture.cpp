#include "engine/decoders/Picture.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>

#include <stb/stb_image.h>

namespace Engine {
namespace {

constexpr int kChannels = 4;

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

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Signature, then the IHDR chunk: length, type, width, height, depth, colour type, compression,
// filter, interlace.
constexpr std::size_t kHeaderEnd = 8 + 8 + 13;

[[nodiscard]] std::uint32_t BigEndian(std::span<const std::byte> bytes, std::size_t at) noexcept {
    return static_cast<std::uint32_t>(bytes[at]) << 24 |
           static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 3]);
}

[[nodiscard]] bool IsType(std::span<const std::byte> bytes, std::size_t at,
                          const char (&type)[5]) noexcept {
    for (std::size_t i = 0; i < 4; ++i) {
        if (static_cast<char>(bytes[at + i]) != type[i]) {
            return false;
        }
    }
    return true;
}

// Bytes of one filtered row: its filter byte and its samples.
[[nodiscard]] std::uint64_t RowBytes(std::uint64_t width, std::uint64_t bitsPerPixel) noexcept {
    return 1 + (width * bitsPerPixel + 7) / 8;
}

// The bytes that the pixel data unpacks to, or 0 for a depth and colour type PNG does not have.
[[nodiscard]] std::uint64_t UnpackedSize(std::uint32_t width, std::uint32_t height, int depth,
                                         int colourType, bool interlaced) noexcept {
    int channels = 0;
    bool depthFits = false;
    switch (colourType) {
        case 0:  // grey
            channels = 1;
            depthFits = depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
            break;
        case 3:  // palette
            channels = 1;
            depthFits = depth == 1 || depth == 2 || depth == 4 || depth == 8;
            break;
        case 2:  // RGB
        case 4:  // grey and alpha
        case 6:  // RGBA
            channels = colourType == 2 ? 3 : colourType == 4 ? 2 : 4;
            depthFits = depth == 8 || depth == 16;
            break;
        default:
            break;
    }
    if (!depthFits) {
        return 0;
    }
    const auto bits = static_cast<std::uint64_t>(channels) * static_cast<std::uint64_t>(depth);
    if (!interlaced) {
        return height * RowBytes(width, bits);
    }
    // Adam7: seven passes over a sparser grid each, every pass a picture of its own.
    constexpr std::uint32_t kPass[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                           {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    std::uint64_t size = 0;
    for (const auto& p : kPass) {
        const std::uint64_t w = width > p[0] ? (width - p[0] + p[2] - 1) / p[2] : 0;
        const std::uint64_t h = height > p[1] ? (height - p[1] + p[3] - 1) / p[3] : 0;
        if (w > 0 && h > 0) {
            size += h * RowBytes(w, bits);
        }
    }
    return size;
}

// Why these bytes are no PNG picture that may be decoded, or "" when they may. The decoder would
// take other formats too and would set aside room for whatever size a header claims, so the
// signature and the size are checked first; and the compressed pixel data is unpacked once into
// room of the size the header gives, so that data that unpacks to far more is refused before
// the decoder makes room for all of it.
std::string FindPngProblem(std::span<const std::byte> bytes) {
    if (bytes.size() < sizeof kPngSignature ||
        std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) != 0) {
        return "not a PNG picture (the file does not start as one)";
    }
    if (bytes.size() < kHeaderEnd + 4 || BigEndian(bytes, 8) != 13 || !IsType(bytes, 12, "IHDR")) {
        return "not a PNG picture (it has no header)";
    }
    const std::uint32_t width = BigEndian(bytes, 16);
    const std::uint32_t height = BigEndian(bytes, 20);
    if (width == 0 || height == 0) {
        return "the picture has no pixels";
    }
    if (width > static_cast<std::uint32_t>(Picture::kMaxSize) ||
        height > static_cast<std::uint32_t>(Picture::kMaxSize)) {
        return "the picture is " + std::to_string(width) + "x" + std::to_string(height) +
               " pixels; at most " + std::to_string(Picture::kMaxSize) + "x" +
               std::to_string(Picture::kMaxSize) + " are allowed";
    }
    const std::uint64_t unpacked =
        UnpackedSize(width, height, static_cast<int>(bytes[24]), static_cast<int>(bytes[25]),
                     bytes[28] != std::byte{0});
    if (unpacked == 0) {
        return "not a PNG picture (its header gives no colour type and depth that PNG has)";
    }
    std::vector<std::byte> packed;
    for (std::size_t at = kHeaderEnd + 4; at + 8 <= bytes.size();) {
        const std::uint64_t length = BigEndian(bytes, at);
        // The decoder would make room for what a chunk claims before it finds the bytes missing.
        if (length + 4 > bytes.size() - at - 8) {
            return "not a PNG picture (a part of it runs past the end of the file)";
        }
        if (IsType(bytes, at + 4, "CgBI")) {
            return "not a PNG picture (Apple's variant of the format is not read)";
        }
        if (IsType(bytes, at + 4, "IDAT")) {
            packed.insert(packed.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at + 8),
                          bytes.begin() + static_cast<std::ptrdiff_t>(at + 8 + length));
        }
        if (IsType(bytes, at + 4, "IEND")) {
            break;
        }
        at += 12 + length;
    }
    // A little room beyond the exact size, for encoders that leave a few bytes over.
    const std::uint64_t room = unpacked + unpacked / 8 + 1024;
    if (packed.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return "the file is too large";
    }
    // Deflate packs at most 1032 bytes into one: data this short cannot unpack to more.
    constexpr std::uint64_t kMostPackedRatio = 1032;
    if (packed.size() * kMostPackedRatio <= room) {
        return {};
    }
    const auto pixels = std::make_unique_for_overwrite<char[]>(room);
    if (stbi_zlib_decode_buffer(pixels.get(), static_cast<int>(room),
                                reinterpret_cast<const char*>(packed.data()),
                                static_cast<int>(packed.size())) < 0) {
        return "its pixel data does not unpack into a " + std::to_string(width) + "x" +
               std::to_string(height) + " picture";
    }
    return {};
}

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
    if (_rgba.size() != ByteCount(width, height)) {
        throw std::invalid_argument("a " + std::to_string(width) + "x" + std::to_string(height) +
                                    " picture needs " + std::to_string(ByteCount(width, height)) +
                                    " bytes, not " + std::to_string(_rgba.size()));
    }
}

Picture Picture::Load(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        throw PictureError(file.string(), "no such file");
    }
    if (!std::filesystem::is_regular_file(file, error)) {
        throw PictureError(file.string(), "not a file");
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.good() && !in.eof()) {
        throw PictureError(file.string(), "the file cannot be read");
    }
    return Decode(std::as_bytes(std::span(bytes)), file.string());
}

Picture Picture::Decode(std::span<const std::byte> encoded, const std::string& name) {
    if (encoded.empty()) {
        throw PictureError(name, "the file is empty");
    }
    if (encoded.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw PictureError(name, "the file is too large");
    }
    if (const std::string problem = FindPngProblem(encoded); !problem.empty()) {
        throw PictureError(name, problem);
    }
    int width = 0;
    int height = 0;
    int channelsInFile = 0;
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
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                           static_cast<std::size_t>(x)) *
                          kChannels;
    return {_rgba[i], _rgba[i + 1], _rgba[i + 2], _rgba[i + 3]};
}

}  // namespace Engine
