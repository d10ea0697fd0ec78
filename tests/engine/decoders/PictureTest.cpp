/*
 * Checks how PNG bytes become RGBA pixels, and which inputs are refused with what message. Inputs
 * are fixture files or are put together in memory: big-endian numbers go into chunks, chunks into
 * a header and packed pixel rows, and the joined string goes to the decoder. Two helpers turn a
 * raised error into its message, so that a test can compare text. Pictures count rows from the
 * bottom while a PNG stores its top row first, which the expected coordinates take into account.
 */
#include "engine/decoders/Picture.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

using Engine::Picture;
using Engine::PictureError;
using Pixel = Picture::Pixel;

namespace fs = std::filesystem;

namespace {

const fs::path kFixture = fs::path(WALLSMASH_TEST_DIR) / "three_by_two.png";

// The message of the PictureError that loading `file` raises, or "" when none is raised.
std::string LoadError(const fs::path& file) {
    try {
        (void)Picture::Load(file);
    } catch (const PictureError& e) {
        // Checked here so that a test which looks at the message alone also proves that the error
        // carries the right file. It is an EXPECT because the ASSERT macros cannot be used in a
        // function that returns a value.
        EXPECT_EQ(e.GetFile(), file.string());
        return e.what();
    }
    return "";
}

// The message of the PictureError that decoding `bytes` raises, or "" when none is raised.
std::string DecodeError(const std::string& bytes) {
    // The span takes its length from the string, so zero bytes inside the data reach the decoder.
    try {
        (void)Picture::Decode(std::as_bytes(std::span(bytes.data(), bytes.size())), "test.png");
    } catch (const PictureError& e) {
        EXPECT_EQ(e.GetFile(), "test.png");
        return e.what();
    }
    return "";
}

// Most significant byte first, as PNG stores its numbers: 45455 is 0xB18F and gives the bytes 00
// 00 B1 8F. The braces list four characters, so zero bytes count and the result is always four
// long.
std::string BigEndian(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

// A PNG chunk: its length, type, data and checksum.
std::string Chunk(const std::string& type, const std::string& data) {
    // The checksum covers type and data but not the length, and the length counts the data alone.
    // A chunk therefore takes 12 bytes more than its data.
    const std::string body = type + data;
    const auto checksum = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
    return BigEndian(static_cast<std::uint32_t>(data.size())) + body + BigEndian(checksum);
}

// The start of a PNG file: its signature and a header chunk.
std::string PngHeader(std::uint32_t width, std::uint32_t height, int depth = 8, int colour = 6) {
    // The header's data is 13 bytes: two sizes of 4, then depth, colour type and three zero bytes
    // for deflate, the standard filters and no interlacing. Colour type 6 is RGBA and 3 is a
    // palette. The whole string is 8 + 4 + 4 + 13 + 4 = 33 bytes, with the checksum at offset 29.
    return std::string("\x89PNG\r\n\x1a\n", 8) +
           Chunk("IHDR", BigEndian(width) + BigEndian(height) + static_cast<char>(depth) +
                             static_cast<char>(colour) + std::string(3, '\0'));
}

// Rows of pixel data, each led by its filter byte, packed as a PNG stores them.
std::string PixelData(const std::string& rows) {
    // compressBound gives the largest size the packed rows can need. compress reads that room from
    // `size` and overwrites it with the length used, to which the string is then cut.
    std::string packed(compressBound(static_cast<uLong>(rows.size())), '\0');
    auto size = static_cast<uLongf>(packed.size());
    EXPECT_EQ(
        compress(reinterpret_cast<Bytef*>(packed.data()), &size,
                 reinterpret_cast<const Bytef*>(rows.data()), static_cast<uLong>(rows.size())),
        Z_OK);
    packed.resize(size);
    return Chunk("IDAT", packed);
}

}  // namespace

TEST(Picture, LoadsAPngWithItsSizeAndPixelsBottomRowFirst) {
    const Picture picture = Picture::Load(kFixture);
    EXPECT_EQ(picture.GetWidth(), 3);
    EXPECT_EQ(picture.GetHeight(), 2);
    EXPECT_EQ(picture.GetPixels().size(), 3u * 2u * 4u);
    EXPECT_EQ(picture.GetPixel(0, 1), Pixel(255, 0, 0, 255));  // the file's top-left pixel
    EXPECT_EQ(picture.GetPixel(2, 1), Pixel(0, 0, 255, 255));
    EXPECT_EQ(picture.GetPixel(0, 0), Pixel(255, 255, 255, 255));
    // A colour of 128 beside an alpha of 64 shows that the channels are not multiplied by the
    // alpha.
    EXPECT_EQ(picture.GetPixel(2, 0), Pixel(128, 128, 128, 64));
    EXPECT_THROW((void)picture.GetPixel(3, 0), std::out_of_range);
}

TEST(Picture, KeepsThePathItWasReadFromAndOneMadeInCodeHasNone) {
    EXPECT_EQ(Picture::Load(kFixture).GetPath(), kFixture.string());
    std::ifstream in(kFixture, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
    // The name is handed back as the path although the bytes came from another file.
    const Picture decoded = Picture::Decode(std::as_bytes(std::span(bytes)), "pictures/cell.png");
    EXPECT_EQ(decoded.GetPath(), "pictures/cell.png");
    EXPECT_EQ(Picture(2, 2).GetPath(), "");
}

// The palette holds two colours of three bytes, and tRNS gives their alphas, 0xff and 0x64, which
// is 100. The pixel row is a filter byte 0 followed by the indices 0 and 1. Strings with zero
// bytes inside are given explicit lengths, since a plain literal would end at the first zero.
TEST(Picture, APaletteKeepsItsTransparencyAndOtherChunksAreSkipped) {
    // Two pixels: red, and green at alpha 100; then chunks that do not change the pixels.
    const std::string file = PngHeader(2, 1, 8, 3) +
                             Chunk("PLTE", std::string("\xff\0\0\0\xff\0", 6)) +
                             Chunk("tRNS", "\xff\x64") + Chunk("gAMA", BigEndian(45455)) +
                             Chunk("tEXt", std::string("Comment\0hi", 10)) +
                             PixelData(std::string("\x00\x00\x01", 3)) + Chunk("IEND", "");
    const Picture picture =
        Picture::Decode(std::as_bytes(std::span(file.data(), file.size())), "palette.png");
    EXPECT_EQ(picture.GetPixel(0, 0), Pixel(255, 0, 0, 255));
    EXPECT_EQ(picture.GetPixel(1, 0), Pixel(0, 255, 0, 100));
}

TEST(Picture, AMissingOrBrokenFileIsAnErrorNamingTheFile) {
    const fs::path folder = fs::temp_directory_path() / "wallsmash-picture-test";
    fs::create_directories(folder);
    const fs::path broken = folder / "broken.png";
    {
        // The inner block closes the stream, so the text is on disk before the file is loaded.
        std::ofstream out(broken, std::ios::binary);
        out << "\x89PNG but not really a picture";
    }
    const fs::path empty = folder / "empty.png";
    std::ofstream(empty, std::ios::binary).close();
    const fs::path missing = folder / "missing.png";

    for (const fs::path& file : {missing, broken, empty, folder}) {
        const std::string message = LoadError(file);
        EXPECT_NE(message.find("'" + file.string() + "'"), std::string::npos) << message;
    }
    EXPECT_NE(LoadError(missing).find("no such file"), std::string::npos);
    fs::remove_all(folder);
}

TEST(Picture, MadeInCodeHasItsSizeAndColour) {
    const Picture filled(4, 2, Pixel(10, 20, 30, 40));
    EXPECT_EQ(filled.GetSize(), glm::ivec2(4, 2));
    EXPECT_EQ(filled.GetPixel(3, 1), Pixel(10, 20, 30, 40));

    const Picture given(2, 1, {1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(given.GetPixel(1, 0), Pixel(5, 6, 7, 8));

    // A 2 x 2 picture needs 16 bytes, and four are given.
    EXPECT_THROW(Picture(2, 2, std::vector<std::uint8_t>{1, 2, 3, 4}), std::invalid_argument);
    EXPECT_THROW(Picture(0, 3), std::invalid_argument);
}

TEST(Picture, OnlyPngPicturesOfAtMost4096By4096PixelsAreDecoded) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string said;
    };
    // The size cases hold no pixel data, so their errors must come from the header. 4097x1 has few
    // pixels but one side too long: the limit holds per side. Five zero bytes are one row of an
    // RGBA picture one pixel wide, a filter byte and four channels: half of a 1x2 picture, but the
    // whole of a 1x1 one. Replacing 4 bytes at offset 29 overwrites the header's checksum.
    const Case cases[] = {
        // Another format's header would have the decoder make room for 30000 x 30000 pixels.
        {"a picture of another format", "P6\n30000 30000\n255\n",
         "not a PNG picture (the file does not start as one)"},
        {"a GIF", "GIF89a\x10\x00\x10\x00", "not a PNG picture"},
        {"only the signature", std::string("\x89PNG\r\n\x1a\n", 8),
         "not a readable PNG picture (a part of it runs past the end of the file)"},
        {"16000 x 16000 pixels", PngHeader(16000, 16000),
         "the picture is 16000x16000 pixels; at most 4096x4096 are allowed"},
        {"one pixel too wide", PngHeader(4097, 1), "the picture is 4097x1 pixels"},
        {"one pixel too high", PngHeader(1, 4097), "the picture is 1x4097 pixels"},
        {"no pixels", PngHeader(0, 5),
         "not a readable PNG picture (Image width is zero in IHDR; Invalid IHDR data)"},
        // The decoder would make room for 1.6 GB before it found the bytes missing.
        {"a chunk that claims more than the file holds",
         PngHeader(4, 4) + BigEndian(0x61000015) + "IDATx",
         "not a readable PNG picture (IDAT: chunk data is too large)"},
        {"a depth PNG has not", PngHeader(4, 4, 7),
         "not a readable PNG picture (Invalid bit depth in IHDR; Invalid color type/bit depth "
         "combination in IHDR; Invalid IHDR data)"},
        // Chunks besides the pixels are skipped, but one claiming more than 1 MB is refused.
        {"a text chunk of 2 MB", PngHeader(4, 4) + BigEndian(2u << 20) + "tEXtx",
         "not a readable PNG picture (tEXt: chunk data is too large)"},
        {"pixel data for one row of two",
         PngHeader(1, 2) + PixelData(std::string(5, '\0')) + Chunk("IEND", ""),
         "not a readable PNG picture (Not enough image data)"},
        {"no end", PngHeader(1, 1) + PixelData(std::string(5, '\0')),
         "not a readable PNG picture (a part of it runs past the end of the file)"},
        {"a header with a wrong checksum", PngHeader(4, 4).replace(29, 4, "abcd"),
         "not a readable PNG picture (IHDR: CRC error)"},
    };
    for (const Case& c : cases) {
        const std::string message = DecodeError(c.bytes);
        // The expected text may be the start of a longer message, so it is searched for and not
        // compared whole.
        EXPECT_NE(message.find("cannot load picture 'test.png': " + c.said), std::string::npos)
            << c.what << ": " << message;
    }
}

TEST(Picture, PixelDataThatUnpacksToMoreThanItsSizeIsRefused) {
    // A 1 x 1 picture of 8 KB whose pixel data unpacks to 8 MB.
    const fs::path file = fs::path(WALLSMASH_TEST_DIR) / "unpacks-too-far.png";
    EXPECT_NE(LoadError(file).find("not a readable PNG picture (IDAT: Too much image data)"),
              std::string::npos)
        << LoadError(file);
}

// The fuzz target's seeds: the good ones load, the bad ones give an error naming their file.
TEST(Picture, LoadsTheGoodFuzzSeedsAndRefusesTheBadOnesNamingTheFile) {
    const std::map<std::string, std::string> bad = {
        {"chunk-past-the-end.png", "not a readable PNG picture (IDAT: incorrect data check)"},
        {"other-format.png", "not a PNG picture (the file does not start as one)"},
        {"too-large.png", "the picture is 16000x16000 pixels; at most 4096x4096 are allowed"},
        {"unpacks-too-far.png", "not a readable PNG picture (IDAT: Too much image data)"},
    };
    const std::set<std::string> good = {"grey8.png", "interlaced-ga.png", "palette2.png",
                                        "rgb16.png", "three_by_two.png"};
    for (const auto& entry :
         fs::directory_iterator(fs::path(WALLSMASH_SOURCE_DIR) / "fuzz/corpus/PictureFuzz")) {
        const fs::path& file = entry.path();
        const std::string name = file.filename().string();
        if (good.contains(name)) {
            EXPECT_EQ(LoadError(file), "") << name;
            continue;
        }
        // A seed added to the folder must be listed in one of the two sets, or the test stops
        // here; for an unknown name, bad.at below would throw.
        ASSERT_TRUE(bad.contains(name)) << "a seed that is neither known good nor bad: " << name;
        EXPECT_EQ(LoadError(file), "cannot load picture '" + file.string() + "': " + bad.at(name));
    }
}

TEST(Picture, APngAtTheLargestSizeLoads) {
    const fs::path file = fs::temp_directory_path() / "wallsmash-picture-test-wide.png";
    for (const glm::ivec2 size :
         {glm::ivec2(Picture::kMaxSize, 1), glm::ivec2(1, Picture::kMaxSize)}) {
        // With the same value in all bytes, the pixels are alike wherever they are read. One side
        // at the limit and the other at 1 keep the data small: 4096 x 1 x 4 is 16384 bytes.
        const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) * size.y * 4, 200);
        // libpng expects the structure zeroed, with version, size and format set, before it
        // writes.
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = static_cast<png_uint_32>(size.x);
        image.height = static_cast<png_uint_32>(size.y);
        image.format = PNG_FORMAT_RGBA;
        ASSERT_NE(
            png_image_write_to_file(&image, file.string().c_str(), 0, pixels.data(), 0, nullptr),
            0);
        const Picture loaded = Picture::Load(file);
        EXPECT_EQ(loaded.GetSize(), size);
        EXPECT_EQ(loaded.GetPixel(size.x - 1, size.y - 1), Pixel(200, 200, 200, 200));
    }
    fs::remove(file);
}
