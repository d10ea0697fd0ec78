/*
 * Loads a small PNG, decodes one from memory and builds pictures in code, then checks their size,
 * pixels, path and errors. Pixels hold four bytes, and a loaded picture counts its rows from the
 * bottom. Failed loads go through one helper, which returns the message and checks that the error
 * names the file.
 */
#include "engine/assets/Picture.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using Engine::Picture;
using Engine::PictureError;
using Pixel = Picture::Pixel;

namespace fs = std::filesystem;

namespace {

const fs::path kFixture = fs::path(WALLSMASH_TEST_DIR) / "three_by_two.png";

// The message of the PictureError that loading `file` raises, or "" when none is raised.
std::string LoadError(const fs::path& file) {
    // Only a PictureError is caught, so a failure of another type escapes and fails the calling
    // test.
    try {
        (void)Picture::Load(file);
    } catch (const PictureError& e) {
        EXPECT_EQ(e.GetFile(), file.string());
        return e.what();
    }
    return "";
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
    // The colour is above the alpha, so it is stored as it is; multiplied by the alpha it would be
    // about 32.
    EXPECT_EQ(picture.GetPixel(2, 0), Pixel(128, 128, 128, 64));
    EXPECT_THROW((void)picture.GetPixel(3, 0), std::out_of_range);
}

TEST(Picture, KeepsThePathItWasReadFromAndOneMadeInCodeHasNone) {
    EXPECT_EQ(Picture::Load(kFixture).GetPath(), kFixture.string());
    std::ifstream in(kFixture, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
    // The name is just recorded: no file has to exist there, since the bytes are already in
    // memory.
    const Picture decoded = Picture::Decode(std::as_bytes(std::span(bytes)), "pictures/cell.png");
    EXPECT_EQ(decoded.GetPath(), "pictures/cell.png");
    EXPECT_EQ(Picture(2, 2).GetPath(), "");
}

TEST(Picture, AMissingOrBrokenFileIsAnErrorNamingTheFile) {
    const fs::path folder = fs::temp_directory_path() / "wallsmash-picture-test";
    fs::create_directories(folder);
    const fs::path broken = folder / "broken.png";
    {
        // The inner block closes the stream, so the bytes are on disk before the file is loaded.
        std::ofstream out(broken, std::ios::binary);
        // It begins like a PNG, so a look at the first four bytes alone would accept it.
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

    // Two by two pixels need 16 bytes and 4 are given.
    EXPECT_THROW(Picture(2, 2, std::vector<std::uint8_t>{1, 2, 3, 4}), std::invalid_argument);
    EXPECT_THROW(Picture(0, 3), std::invalid_argument);
}
