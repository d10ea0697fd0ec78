/*
 * Runs the disk implementation of the file interface against a real folder that is new for each
 * test. Together the cases fix its contract: a path that does not exist reads as no bytes, reading
 * a folder throws, and a write that fails throws and leaves what stood at the target. Since a
 * write goes through a temporary file, TemporaryPath lets a test plant a file, folder or link in
 * its way and check that nothing stays behind.
 */
#include "framework/savable/VarnelReadFileInterface.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <system_error>

#include "SavableTestSupport.h"

using SavableTest::Bytes;
using Template::Scripts::Savable::VarnelReadFileInterface;
namespace fs = std::filesystem;

namespace {

void WriteRaw(const std::string& path, const std::string& text) {
    // The unnamed stream closes at the end of the statement, so the text is on file before the
    // caller goes on.
    std::ofstream(path, std::ios::binary) << text;
}

class VarnelReadFileInterfaceTest : public ::testing::Test {
protected:
    SavableTest::TempDir dir;
    VarnelReadFileInterface disk;
};

}  // namespace

TEST_F(VarnelReadFileInterfaceTest, AMissingFileReadsAsNoBytes) {
    EXPECT_TRUE(disk.ReadBytes(dir.File("none.bin")).empty());
    EXPECT_TRUE(disk.ReadBytes(dir.File("no/such/folder.bin")).empty());
}

TEST_F(VarnelReadFileInterfaceTest, AFileInPlaceOfAFolderReadsAsNoBytes) {
    WriteRaw(dir.File("plain"), "x");
    EXPECT_TRUE(disk.ReadBytes(dir.File("plain/store.bin")).empty());  // ENOTDIR: no such file
}

TEST_F(VarnelReadFileInterfaceTest, WriteCreatesTheFileWithExactlyTheBytes) {
    // Zero bytes inside and at the end would reveal text handling or trimming.
    Bytes bytes{0, 1, 2, 255, 0};
    disk.WriteBytes(dir.File("a.bin"), bytes);
    EXPECT_EQ(disk.ReadBytes(dir.File("a.bin")), bytes);
    EXPECT_FALSE(fs::exists(VarnelReadFileInterface::TemporaryPath(dir.File("a.bin"))));
    // A single entry in the folder means that no helper file is left under some other name either.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.GetPath()), fs::directory_iterator{}), 1);
}

TEST_F(VarnelReadFileInterfaceTest, WriteReplacesTheWholeContent) {
    WriteRaw(dir.File("a.bin"), std::string(1000, 'o'));
    disk.WriteBytes(dir.File("a.bin"), Bytes{7, 7});
    EXPECT_EQ(disk.ReadBytes(dir.File("a.bin")), (Bytes{7, 7}));
    // An empty write must still leave a file. ReadBytes cannot tell that from a missing one, so
    // the file system is asked directly.
    disk.WriteBytes(dir.File("a.bin"), Bytes{});
    EXPECT_TRUE(fs::exists(dir.File("a.bin")));
    EXPECT_EQ(fs::file_size(dir.File("a.bin")), 0u);
}

TEST_F(VarnelReadFileInterfaceTest, LargeFilesRoundTrip) {
    // The extra 17 bytes keep the size off any round block boundary. As 31 is odd, the pattern
    // runs through all 256 byte values before it repeats, so a lost or shifted piece shows unless
    // it is a multiple of 256 long.
    Bytes bytes(3 * 1024 * 1024 + 17);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 31);
    }
    disk.WriteBytes(dir.File("big.bin"), bytes);
    EXPECT_EQ(disk.ReadBytes(dir.File("big.bin")), bytes);
}

TEST_F(VarnelReadFileInterfaceTest, AStaleTemporaryFileIsOverwritten) {
    const std::string path = dir.File("a.bin");
    WriteRaw(VarnelReadFileInterface::TemporaryPath(path), "half a write from a crash");
    disk.WriteBytes(path, Bytes{1, 2, 3});
    EXPECT_EQ(disk.ReadBytes(path), (Bytes{1, 2, 3}));
    EXPECT_FALSE(fs::exists(VarnelReadFileInterface::TemporaryPath(path)));
}

TEST_F(VarnelReadFileInterfaceTest, AFailedWriteThrowsAndLeavesTheOldFile) {
    const std::string path = dir.File("a.bin");
    disk.WriteBytes(path, Bytes{1, 2, 3});
    // A folder blocks the file even for a user whom permissions would not stop.
    fs::create_directory(VarnelReadFileInterface::TemporaryPath(path));  // cannot be created
    EXPECT_THROW(disk.WriteBytes(path, Bytes{9}), std::system_error);
    EXPECT_EQ(disk.ReadBytes(path), (Bytes{1, 2, 3}));
}

TEST_F(VarnelReadFileInterfaceTest, WritingIntoAMissingFolderThrows) {
    // Caught by hand because the error code matters too, not just the exception type.
    try {
        disk.WriteBytes(dir.File("missing/a.bin"), Bytes{1});
        FAIL() << "no exception";
    } catch (const std::system_error& e) {
        EXPECT_EQ(e.code(), std::errc::no_such_file_or_directory);
    }
    // The write must not create the parent folder on its own.
    EXPECT_FALSE(fs::exists(dir.File("missing")));
}

TEST_F(VarnelReadFileInterfaceTest, ReadingAFolderThrows) {
    fs::create_directory(dir.File("folder"));
    try {
        (void)disk.ReadBytes(dir.File("folder"));
        FAIL() << "no exception";
    } catch (const std::system_error& e) {
        // Unlike a missing path this is an error: an empty result would pass for a store without
        // data.
        EXPECT_EQ(e.code(), std::errc::is_a_directory);
    }
}

TEST_F(VarnelReadFileInterfaceTest, ReplacingAFolderThrows) {
    fs::create_directory(dir.File("folder"));
    // Here the temporary path is free and the target is the obstacle, so the checks below also
    // require that the failed write cleans up its temporary file.
    EXPECT_THROW(disk.WriteBytes(dir.File("folder"), Bytes{1}), std::system_error);
    EXPECT_TRUE(fs::is_directory(dir.File("folder")));
    EXPECT_FALSE(fs::exists(VarnelReadFileInterface::TemporaryPath(dir.File("folder"))));
}

TEST_F(VarnelReadFileInterfaceTest, WriteNeverWritesThroughWhatStandsAtTheTemporaryPath) {
    const std::string file = dir.File("a.bin");
    const std::string temporary = VarnelReadFileInterface::TemporaryPath(file);
    WriteRaw(dir.File("victim.txt"), "keep me");
    // Opening this path for writing in the ordinary way would follow the link and overwrite
    // victim.txt.
    fs::create_symlink(dir.File("victim.txt"), temporary);
    disk.WriteBytes(file, Bytes{1, 2, 3});
    EXPECT_EQ(disk.ReadBytes(dir.File("victim.txt")), (Bytes{'k', 'e', 'e', 'p', ' ', 'm', 'e'}));
    // Had the link itself been moved to the target, the file would now be another name for
    // victim.txt.
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(disk.ReadBytes(file), (Bytes{1, 2, 3}));

    // Same path, now with a plain leftover and an existing target: it must neither block the write
    // nor mix into the result.
    WriteRaw(temporary, "left by a write that died");
    disk.WriteBytes(file, Bytes{4});
    EXPECT_EQ(disk.ReadBytes(file), (Bytes{4}));
    EXPECT_FALSE(fs::exists(temporary));
}
