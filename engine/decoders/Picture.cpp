/*
 * Decodes PNG data into RGBA8 pixels stored bottom row first, and also builds pictures from a fill
 * colour or ready bytes. Load reads a file whole and hands it to Decode, which checks the
 * signature, sets up libpng and runs DecodePng. libpng calls back for bytes, warnings and errors,
 * and those callbacks share one PngSource. An error jumps back into DecodePng, which returns
 * false, and Decode then throws a PictureError. For that reason the vectors and the libpng
 * structures belong to Decode, outside the frames the jump skips.
 */
#include "engine/decoders/Picture.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include <png.h>

namespace Engine {
namespace {

constexpr int kChannels = 4;
// Bounds on what libpng sets aside for chunks other than the pixel data.
constexpr png_uint_32 kMaxKeptChunks = 64;
constexpr png_alloc_size_t kMaxChunkBytes = 1024 * 1024;

// The sides are widened before they are multiplied: 40000x40000 needs 6.4 billion bytes, more than
// an int holds.
std::size_t ByteCount(int width, int height) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("a picture needs a positive size, not " +
                                    std::to_string(width) + "x" + std::to_string(height));
    }
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kChannels;
}

// What libpng said while decoding: its warnings, then the error that stopped it. A plain buffer,
// as libpng leaves a failed decode by a long jump that runs no destructors.
struct PngReport {
    char text[512] = {};
    std::size_t length = 0;

    void Add(const char* message) noexcept {
        // One byte is kept for the terminator, so `length` stays at 511 or less.
        const std::size_t room = sizeof text - 1 - length;
        const int written = std::snprintf(text + length, room + 1, "%s%s", length > 0 ? "; " : "",
                                          message != nullptr ? message : "");
        // snprintf returns the length it wanted, not what it wrote. With 500 characters held and
        // 42 to add, it stores 11 and `length` must grow by 11, or the next call would write past
        // the buffer.
        length += std::min(room, static_cast<std::size_t>(std::max(written, 0)));
    }
};

// The bytes libpng reads from, and what it says about them.
struct PngSource {
    // A view, not a copy: the encoded bytes must outlive the decode.
    std::span<const std::byte> bytes;
    // Stays at or below bytes.size(), which ReadPngBytes relies on when it subtracts.
    std::size_t at = 0;
    PngReport report;
};

// libpng requires that an error handler does not return. The jump lands at the setjmp in
// DecodePng, so this may run only while that call is active.
void OnPngError(png_structp png, png_const_charp message) {
    static_cast<PngSource*>(png_get_error_ptr(png))->report.Add(message);
    png_longjmp(png, 1);
}

// Returns, so decoding goes on; the text is shown only if a later error stops the decode.
void OnPngWarning(png_structp png, png_const_charp message) {
    static_cast<PngSource*>(png_get_error_ptr(png))->report.Add(message);
}

void ReadPngBytes(png_structp png, png_bytep out, png_size_t count) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    // Compared with what is left, as adding `count` to `at` could wrap around. png_error does not
    // return, so the copy is not reached.
    if (count > source->bytes.size() - source->at) {
        png_error(png, "a part of it runs past the end of the file");
    }
    std::memcpy(out, source->bytes.data() + source->at, count);
    source->at += count;
}

// libpng's two structures for one decode.
struct PngReader {
    png_structp png = nullptr;
    png_infop info = nullptr;

    // Members are initialised in the order they are declared, so `png` is ready when `info` is
    // made from it. If either cannot be made, `info` is null, and that one test is enough for
    // Decode.
    explicit PngReader(PngSource& source)
        : png(png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, OnPngError, OnPngWarning)),
          info(png != nullptr ? png_create_info_struct(png) : nullptr) {}
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    // libpng ignores a null `png` here, so a half-built reader can be destroyed too.
    ~PngReader() { png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr); }
};

// Decodes the picture as RGBA8 into `rgba`, bottom row first; false when libpng stops, with its
// words in the source's report. Nothing here has a destructor that libpng's long jump could skip.
bool DecodePng(const PngReader& reader, PngSource& source, std::vector<std::uint8_t>& rgba,
               std::vector<png_bytep>& rows) {
    png_structp png = reader.png;
    png_infop info = reader.info;
    // setjmp gives 0 at first and 1 when OnPngError jumps back. Calls that can raise a libpng
    // error must come after this line.
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    // Checked when the header is read, before rgba is sized, so a huge claimed size allocates no
    // pixels.
    png_set_user_limits(png, Picture::kMaxSize, Picture::kMaxSize);
    png_set_chunk_cache_max(png, kMaxKeptChunks);
    png_set_chunk_malloc_max(png, kMaxChunkBytes);
    // Only what makes the pixels is read (the header, palette, transparency and pixel data):
    // other chunks are skipped unread. What is left over or out of order is an error.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_benign_errors(png, 0);
    png_set_read_fn(png, &source, ReadPngBytes);
    png_read_info(png, info);
    // These steps bring the colour types to four 8-bit channels: palettes become RGB, transparency
    // becomes alpha, 16 bits become 8 and grey is tripled. A white 1-bit grey pixel ends as 255,
    // 255, 255, 255.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    // Adds opaque alpha only where the picture has none by now.
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Must follow the settings above and precede the row size test, as it makes `info` describe
    // the converted rows.
    png_read_update_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * kChannels;
    // libpng writes this many bytes through each row pointer, so a mismatch would overrun the rows
    // laid out below.
    if (png_get_rowbytes(png, info) != rowBytes) {
        png_error(png, "its pixels do not convert to RGBA");
    }
    rgba.resize(rowBytes * height);
    rows.resize(height);
    // The file stores its top row first; ours is the bottom row.
    for (png_uint_32 row = 0; row < height; ++row) {
        // With a height of 3, file row 0 goes to row 2 of the buffer. The pointers lead into rgba,
        // which must not be resized until the image is read.
        rows[row] = rgba.data() + static_cast<std::size_t>(height - 1 - row) * rowBytes;
    }
    png_read_image(png, rows.data());
    // Reads on to the closing chunk, so a file cut off after its pixels still fails.
    png_read_end(png, nullptr);
    return true;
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
    // Measures the member, since the parameter has been moved from.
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
    constexpr std::size_t kSignature = 8;
    // Tested before libpng is set up, so that other kinds of file get a plain message.
    if (encoded.size() < kSignature ||
        png_sig_cmp(reinterpret_cast<png_const_bytep>(encoded.data()), 0, kSignature) != 0) {
        throw PictureError(name, "not a PNG picture (the file does not start as one)");
    }
    // Declared before the reader, which keeps a pointer to it, and so destroyed after it.
    PngSource source{encoded, 0, {}};
    const PngReader reader(source);
    if (reader.info == nullptr) {
        throw PictureError(name, "there is not enough memory to decode it");
    }
    std::vector<std::uint8_t> rgba;
    std::vector<png_bytep> rows;
    if (!DecodePng(reader, source, rgba, rows)) {
        // The header is kept even when libpng refuses its size, so the size can be told.
        const png_uint_32 width = png_get_image_width(reader.png, reader.info);
        const png_uint_32 height = png_get_image_height(reader.png, reader.info);
        if (width > static_cast<png_uint_32>(kMaxSize) ||
            height > static_cast<png_uint_32>(kMaxSize)) {
            throw PictureError(name, "the picture is " + std::to_string(width) + "x" +
                                         std::to_string(height) + " pixels; at most " +
                                         std::to_string(kMaxSize) + "x" + std::to_string(kMaxSize) +
                                         " are allowed");
        }
        throw PictureError(name,
                           std::string("not a readable PNG picture (") + source.report.text + ")");
    }
    // The size limits in DecodePng keep both sides within an int, and the constructor checks the
    // byte count against them again.
    Picture picture(static_cast<int>(png_get_image_width(reader.png, reader.info)),
                    static_cast<int>(png_get_image_height(reader.png, reader.info)),
                    std::move(rgba));
    picture._path = name;
    return picture;
}

Picture::Pixel Picture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") is outside a " + std::to_string(_width) + "x" +
                                std::to_string(_height) + " picture");
    }
    // In a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92. In a decoded
    // picture y = 0 is the bottom row.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                           static_cast<std::size_t>(x)) *
                          kChannels;
    return {_rgba[i], _rgba[i + 1], _rgba[i + 2], _rgba[i + 3]};
}

}  // namespace Engine
