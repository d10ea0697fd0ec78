/*
 * Reads files whole under a size limit and checks the text, or else the kind of failure and its
 * exact wording. Each test that writes files does so in a folder of its own, removed when the test
 * ends. The refusals cover paths that do not lead to a regular file, files over the limit, and a
 * file whose reported size cannot be relied on.
 */
#include "engine/core/FileText.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// A folder of the test's own.
struct Folder {
    fs::path path;
    Folder() {
        // The process id keeps test processes that run at the same time apart, and the test's name
        // does so within one process.
        path = fs::temp_directory_path() /
               ("wallsmash-filetext-" + std::to_string(static_cast<long>(::getpid())) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
    [[nodiscard]] fs::path Write(const std::string& name, const std::string& text) const {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // file before the path is returned.
        std::ofstream(path / name, std::ios::binary) << text;
        return path / name;
    }
};

using Failure = Engine::FileText::Failure;

}  // namespace

TEST(FileText, ReadsARegularFileUpToItsLimitWhole) {
    Folder folder;
    // The length of 5 keeps the zero byte and what follows it; without it the text would stop
    // after the line break.
    const std::string text = std::string(1000, 'x') + std::string("\n\0end", 5);
    const fs::path file = folder.Write("data.json", text);
    // The limit is inclusive: a file of exactly that many bytes is still read.
    for (const std::size_t limit : {text.size(), text.size() + 1, std::size_t{1} << 24}) {
        const Engine::FileText read = Engine::FileText::Read(file, limit);
        ASSERT_TRUE(read.IsOk()) << read.error;
        EXPECT_EQ(read.text, text);
        EXPECT_TRUE(read.error.empty());
    }
    // An empty file is a success with empty text, not a failure.
    const Engine::FileText empty = Engine::FileText::Read(folder.Write("empty", ""), 16);
    EXPECT_TRUE(empty.IsOk());
    EXPECT_EQ(empty.text, "");
}

TEST(FileText, RefusesWhatIsNotASmallRegularFileWithoutReadingIt) {
    Folder folder;
    const fs::path pipe = folder.path / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The two links point at each other, so following either never arrives at a file.
    fs::create_symlink("loop-b", folder.path / "loop-a");
    fs::create_symlink("loop-a", folder.path / "loop-b");
    struct Case {
        fs::path path;
        Failure failure;
        const char* error;
    };
    // A path that goes on below a plain file counts as missing, just like an absent name. The big
    // file has 101 bytes against the limit of 100 used below, one too many.
    const Case cases[] = {
        {folder.path / "absent.json", Failure::Missing, "no such file"},
        {folder.Write("plain", "x") / "below", Failure::Missing, "no such file"},
        {folder.path, Failure::NotRegular, "not a regular file (a folder)"},
        // A pipe with no writer would block a plain open for ever; /dev/zero never ends.
        {pipe, Failure::NotRegular, "not a regular file (a named pipe)"},
        {"/dev/zero", Failure::NotRegular, "not a regular file (a device)"},
        {folder.Write("big.json", std::string(101, ' ')), Failure::TooLarge,
         "larger than 100 bytes"},
        {folder.path / "loop-a", Failure::Unreadable,
         "cannot be read (Too many levels of symbolic links)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        const Engine::FileText read = Engine::FileText::Read(c.path, 100);
        EXPECT_FALSE(read.IsOk());
        EXPECT_EQ(read.failure, c.failure);
        EXPECT_EQ(read.IsMissing(), c.failure == Failure::Missing);
        EXPECT_EQ(read.error, c.error);
        // A refusal hands over no text, not even the part that would have fitted.
        EXPECT_TRUE(read.text.empty());
    }
}

TEST(FileText, FollowsALinkToARegularFile) {
    Folder folder;
    (void)folder.Write("real.json", "{}");
    // The target is relative to the link's own folder, not to the working directory.
    fs::create_symlink("real.json", folder.path / "link.json");
    const Engine::FileText read = Engine::FileText::Read(folder.path / "link.json", 100);
    EXPECT_TRUE(read.IsOk()) << read.error;
    EXPECT_EQ(read.text, "{}");
}

TEST(FileText, RefusesAFileThatStatsSmallButReadsLarger) {
    // Files of /proc report a size of 0 and read on; the limit holds for what is read.
    const Engine::FileText read = Engine::FileText::Read("/proc/self/maps", 16);
    // A check of the reported size alone would pass here, as 0 is under 16; the bytes have to be
    // counted while reading.
    EXPECT_EQ(read.failure, Failure::TooLarge);
    EXPECT_EQ(read.error, "larger than 16 bytes");
}

TEST(FileText, DescribesLimitsInMegabytesWhenWhole) {
    // 16 shifted by 20 bits is 16777216, a whole number of megabytes. 4096 is not, so it is given
    // in bytes.
    EXPECT_EQ(Engine::FileText::DescribeSize(std::size_t{16} << 20), "16 MB");
    EXPECT_EQ(Engine::FileText::DescribeSize(4096), "4096 bytes");
}
