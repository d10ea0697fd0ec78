/*
 * Checks WAV writing, reading and parsing, and the bank that loads a folder of such files. Valid
 * and damaged files are built byte by byte in memory and go straight to the parser, while the
 * round trip and the bank use real files in a temporary folder. Errors come back as text, so the
 * tests compare how a message begins or what it contains.
 */
#include "engine/audio/WavFile.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <unistd.h>

#include "engine/audio/SoundBank.h"

namespace {

// Builds a 44-byte header followed by the samples. The fields are written as given, without
// checks, so a test can ask for an impossible format; the samples always take 16 bits, whatever
// the bits argument says.
std::vector<std::uint8_t> Header(std::uint16_t format, std::uint16_t channels, std::uint32_t rate,
                                 std::uint16_t bits, const std::vector<std::int16_t>& samples) {
    std::vector<std::uint8_t> out;
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            // Low byte first, as WAV requires: 22050 is 0x5622 and becomes 22 56 00 00.
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        }
    };
    auto put16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    const auto data = static_cast<std::uint32_t>(samples.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own tag and size field, so it is the 44 header bytes less 8,
    // plus the samples.
    put32(36 + data);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(16);
    put16(format);
    put16(channels);
    put32(rate);
    put32(rate * channels * bits / 8);
    put16(static_cast<std::uint16_t>(channels * bits / 8));
    put16(bits);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(data);
    for (const std::int16_t s : samples) {
        // The cast keeps the bit pattern: -200 becomes 0xFF38 and is written as 38 FF.
        put16(static_cast<std::uint16_t>(s));
    }
    return out;
}

struct TempFolder {
    // The process id and the test's name keep tests that run at the same time apart. The current
    // test is null outside a running test, so create this inside a test body.
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("wallsmash-wav-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TempFolder() { std::filesystem::create_directories(path); }
    ~TempFolder() { std::filesystem::remove_all(path); }
};

}  // namespace

TEST(WavFile, WhatIsWrittenReadsBackAndStereoIsMixedToMono) {
    TempFolder folder;
    // Includes both ends of the 16-bit range, where a wrong scale or sign would show.
    const std::vector<std::int16_t> mono = {0, 1000, -1000, 32767, -32768};
    ASSERT_EQ(Engine::WavFile::Write(folder.path / "mono.wav", mono, 22050, 1), "");
    const Engine::WavRead read = Engine::WavFile::Read(folder.path / "mono.wav");
    ASSERT_EQ(read.error, "");
    EXPECT_EQ(read.clip.sampleRate, 22050);
    EXPECT_EQ(read.clip.samples, mono);

    const Engine::WavRead stereo =
        Engine::WavFile::Parse(Header(1, 2, 44100, 16, {1000, 3000, -200, -400}), "s.wav");
    ASSERT_EQ(stereo.error, "");
    EXPECT_EQ(stereo.clip.sampleRate, 44100);
    // Each pair is averaged: (1000 + 3000) / 2 = 2000 and (-200 - 400) / 2 = -300.
    EXPECT_EQ(stereo.clip.samples, (std::vector<std::int16_t>{2000, -300}));
}

TEST(WavFile, ABrokenFileIsAnErrorNamingTheFileAndTheField) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* error;
    };
    std::vector<std::uint8_t> truncated = Header(1, 1, 22050, 16, {1, 2, 3, 4});
    // Leaves 5 of the 8 sample bytes while the data chunk still announces 8.
    truncated.resize(truncated.size() - 3);
    std::vector<std::uint8_t> noData = Header(1, 1, 22050, 16, {});
    // The first 36 bytes end with the fmt chunk, so the data tag and its size are cut off as well.
    noData.resize(36);
    const Case cases[] = {
        {"not a WAV file", {'O', 'g', 'g', 'S', 0, 0, 0, 0, 0, 0, 0, 0}, "x.wav: header:"},
        {"empty", {}, "x.wav: header:"},
        {"8-bit samples", Header(1, 1, 22050, 8, {1, 2}), "x.wav: fmt bits per sample:"},
        {"compressed", Header(2, 1, 22050, 16, {1, 2}), "x.wav: fmt format:"},
        {"no channels", Header(1, 0, 22050, 16, {1, 2}), "x.wav: fmt channels:"},
        {"a rate of zero", Header(1, 1, 0, 16, {1, 2}), "x.wav: fmt sample rate:"},
        {"data running past the end", truncated, "x.wav: data chunk: its size runs past"},
        {"no data chunk", noData, "x.wav: data chunk: missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Engine::WavRead read = Engine::WavFile::Parse(c.bytes, "x.wav");
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix and leaves the rest of the message free.
        EXPECT_EQ(read.error.rfind(c.error, 0), 0u) << read.error;
        EXPECT_TRUE(read.clip.samples.empty());
    }
}

TEST(SoundBank, NamesClipsByTheirFilesAndKeepsTheErrorsOfTheOthers) {
    TempFolder folder;
    ASSERT_EQ(Engine::WavFile::Write(folder.path / "Tap.wav", {1, 2, 3}, 22050, 1), "");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // folder is loaded.
    std::ofstream(folder.path / "Broken.wav") << "not a sound";
    std::ofstream(folder.path / "notes.txt") << "not a sound either, and not a .wav";
    Engine::SoundBank bank;
    bank.LoadFolder(folder.path);
    EXPECT_EQ(bank.GetCount(), 1u);
    ASSERT_NE(bank.Find("Tap"), nullptr);
    EXPECT_EQ(bank.Find("Tap")->samples.size(), 3u);
    EXPECT_EQ(bank.Find("Broken"), nullptr);
    // One error for three files: the text file is passed over without being reported.
    ASSERT_EQ(bank.GetErrors().size(), 1u);
    EXPECT_NE(bank.GetErrors()[0].find("Broken.wav: header:"), std::string::npos);

    Engine::SoundBank missing;
    missing.LoadFolder(folder.path / "nowhere");
    ASSERT_EQ(missing.GetErrors().size(), 1u);
    EXPECT_NE(missing.GetErrors()[0].find("nowhere"), std::string::npos);
}
