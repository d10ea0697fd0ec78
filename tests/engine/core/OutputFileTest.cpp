/*
 * Writes through an output file in both modes and reads the result back from disk. Regular files
 * must be replaced, extended or created; links, folders and pipes must be refused with a reason
 * and left untouched. Each test works in its own temporary folder, which is removed when the test
 * ends.
 */
#include "engine/core/OutputFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

// A folder of the test's own.
struct Folder {
    fs::path path;
    Folder() {
        path = fs::temp_directory_path() /
               ("wallsmash-outputfile-" + std::to_string(static_cast<long>(::getpid())) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short may have left a folder of the same name, since process ids come
        // round again.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
    // Reads in binary so that the bytes compare exactly; a file that cannot be opened reads as an
    // empty string.
    [[nodiscard]] std::string Read(const std::string& name) const {
        std::ifstream in(path / name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
};

using Mode = Engine::OutputFile::Mode;

}  // namespace

TEST(OutputFile, ReplacesOrAppendsToARegularFile) {
    Folder folder;
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the next open.
    std::ofstream(folder.path / "out.txt") << "old\n";
    {
        // The block ends the file's life before the folder is read, so nothing is still waiting in
        // a buffer.
        Engine::OutputFile file(folder.path / "out.txt", Mode::Append);
        ASSERT_TRUE(file.IsOpen()) << file.GetError();
        EXPECT_TRUE(file.Write("appended\n"));
    }
    EXPECT_EQ(folder.Read("out.txt"), "old\nappended\n");
    {
        Engine::OutputFile file(folder.path / "out.txt", Mode::Replace);
        ASSERT_TRUE(file.IsOpen()) << file.GetError();
        file.GetStream() << "new " << 42 << '\n';
        EXPECT_TRUE(file.GetStream().good());
    }
    EXPECT_EQ(folder.Read("out.txt"), "new 42\n");
    Engine::OutputFile fresh(folder.path / "fresh.txt", Mode::Replace);
    EXPECT_TRUE(fresh.IsOpen()) << fresh.GetError();
}

TEST(OutputFile, RefusesLinksAndWhatIsNotARegularFileLeavingThemAsTheyAre) {
    Folder folder;
    std::ofstream(folder.path / "victim.txt") << "mine\n";
    fs::create_symlink(folder.path / "victim.txt", folder.path / "link");
    fs::create_symlink(folder.path / "missing.txt", folder.path / "dangling");
    fs::create_directories(folder.path / "folder");
    // Opening a pipe for writing normally blocks until a reader comes, so an open without a check
    // first would hang here.
    ASSERT_EQ(::mkfifo((folder.path / "pipe").c_str(), 0600), 0);
    struct Case {
        const char* name;
        const char* error;
    };
    const Case cases[] = {
        {"link", "a symbolic link"},
        {"dangling", "a symbolic link"},
        {"folder", "not a regular file (a folder)"},
        {"pipe", "not a regular file (a named pipe)"},
    };
    for (const Mode mode : {Mode::Replace, Mode::Append}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            Engine::OutputFile file(folder.path / c.name, mode);
            EXPECT_FALSE(file.IsOpen());
            EXPECT_EQ(file.GetError(), c.error);
            EXPECT_FALSE(file.Write("x"));
            file.GetStream() << "x";
            EXPECT_FALSE(file.GetStream().good());
        }
    }
    EXPECT_EQ(folder.Read("victim.txt"), "mine\n");
    // Opening through the dangling link would have created its target.
    EXPECT_FALSE(fs::exists(folder.path / "missing.txt"));
}
