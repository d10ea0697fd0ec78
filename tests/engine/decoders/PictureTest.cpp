#include "engine/decoders/Picture.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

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
        EXPECT_EQ(e.GetFile(), file.string());
        return e.what();
    }
    return "";
}

// The message of the PictureError that decoding `bytes` raises, or "" when none is raised.
std::string DecodeError(const std::string& bytes) {
    try {
        (void)Picture::Decode(std::as_bytes(std::span(bytes.data(), bytes.size())), "test.png");
    } catch (const PictureError& e) {
        EXPECT_EQ(e.GetFile(), "test.png");
        return e.what();
    }
    return "";
}

std::string BigEndian(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

// The start of a PNG file: its signature and a header chunk (the checksum is not checked).
std::string PngHeader(std::uint32_t width, std::uint32_t height, int depth = 8, int colour = 6) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + BigEndian(13) + "IHDR" + BigEndian(width) +
           BigEndian(height) + static_cast<char>(depth) + static_cast<char>(colour) +
           std::string(3, '\0') + BigEndian(0);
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
    EXPECT_EQ(picture.GetPixel(2, 0), Pixel(128, 128, 128, 64));
    EXPECT_THROW((void)picture.GetPixel(3, 0), std::out_of_range);
}

TEST(Picture, KeepsThePathItWasReadFromAndOneMadeInCodeHasNone) {
    EXPECT_EQ(Picture::Load(kFixture).GetPath(), kFixture.string());
    std::ifstream in(kFixture, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
    const Picture decoded = Picture::Decode(std::as_bytes(std::span(bytes)), "pictures/cell.png");
    EXPECT_EQ(decoded.GetPath(), "pictures/cell.png");
    EXPECT_EQ(Picture(2, 2).GetPath(), "");
}

TEST(Picture, AMissingOrBrokenFileIsAnErrorNamingTheFile) {
    const fs::path folder = fs::temp_directory_path() / "wallsmash-picture-test";
    fs::create_directories(folder);
    const fs::path broken = folder / "broken.png";
    {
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

    EXPECT_THROW(Picture(2, 2, std::vector<std::uint8_t>{1, 2, 3, 4}), std::invalid_argument);
    EXPECT_THROW(Picture(0, 3), std::invalid_argument);
}

TEST(Picture, OnlyPngPicturesOfAtMost4096By4096PixelsAreDecoded) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string said;
    };
    const Case cases[] = {
        // Another format's header would have the decoder make room for 30000 x 30000 pixels.
        {"a picture of another format", "P6\n30000 30000\n255\n",
         "not a PNG picture (the file does not start as one)"},
        {"a GIF", "GIF89a\x10\x00\x10\x00", "not a PNG picture"},
        {"only the signature", std::string("\x89PNG\r\n\x1a\n", 8),
         "not a PNG picture (it has no header)"},
        {"16000 x 16000 pixels", PngHeader(16000, 16000),
         "the picture is 16000x16000 pixels; at most 4096x4096 are allowed"},
        {"one pixel too wide", PngHeader(4097, 1), "the picture is 4097x1 pixels"},
        {"one pixel too high", PngHeader(1, 4097), "the picture is 1x4097 pixels"},
        {"no pixels", PngHeader(0, 5), "the picture has no pixels"},
        // The decoder would make room for 1.6 GB before it found the bytes missing.
        {"a chunk that claims more than the file holds",
         PngHeader(4, 4) + BigEndian(0x61000015) + "IDATx",
         "not a PNG picture (a part of it runs past the end of the file)"},
        {"a depth PNG has not", PngHeader(4, 4, 7),
         "not a PNG picture (its header gives no colour type and depth that PNG has)"},
    };
    for (const Case& c : cases) {
        const std::string message = DecodeError(c.bytes);
        EXPECT_NE(message.find("cannot load picture 'test.png': " + c.said), std::string::npos)
            << c.what << ": " << message;
    }
}

TEST(Picture, PixelDataThatUnpacksToMoreThanItsSizeIsRefused) {
    // A 1 x 1 picture of 8 KB whose pixel data unpacks to 8 MB.
    const fs::path file = fs::path(WALLSMASH_TEST_DIR) / "unpacks-too-far.png";
    EXPECT_NE(LoadError(file).find("its pixel data does not unpack into a 1x1 picture"),
              std::string::npos)
        << LoadError(file);
}

TEST(Picture, APngAtTheLargestSizeLoads) {
    const fs::path file = fs::temp_directory_path() / "wallsmash-picture-test-wide.png";
    for (const glm::ivec2 size :
         {glm::ivec2(Picture::kMaxSize, 1), glm::ivec2(1, Picture::kMaxSize)}) {
        const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) * size.y * 4, 200);
        ASSERT_NE(
            stbi_write_png(file.string().c_str(), size.x, size.y, 4, pixels.data(), size.x * 4), 0);
        const Picture loaded = Picture::Load(file);
        EXPECT_EQ(loaded.GetSize(), size);
        EXPECT_EQ(loaded.GetPixel(size.x - 1, size.y - 1), Pixel(200, 200, 200, 200));
    }
    fs::remove(file);
}
