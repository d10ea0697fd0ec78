/*
 * Exercises PreferenceStore against real files, each test in a temporary folder that is wiped
 * before and after. Most tests put a prefs.json or its neighbours in place, open the store, change
 * a value and then look both at the store and at the folder. Opening the same store again is how
 * they prove that a value came from disk and not from memory. Bad input must never be lost: the
 * old file is moved to prefs.json.unreadable or stays where it is, and the store works on from
 * empty.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"

namespace fs = std::filesystem;

namespace {
// A folder of its own, and a store to open in it.
struct TempFolder {
    fs::path path;
    Engine::PreferenceStore store;
    TempFolder() {
        // The name uses current_test_info(), which is null outside a running test, so a TempFolder
        // can only be built inside a test body.
        path = fs::temp_directory_path() /
               ("wallsmash-prefs-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempFolder() {
        // Members are destroyed after this body, so the store has to be closed by hand while its
        // folder still exists.
        store.Close();
        fs::remove_all(path);
    }
    void Write(const std::string& name, const std::string& text) const {
        // The unnamed stream closes at the end of this statement, so the text is in the file
        // before the caller goes on. Binary mode keeps its bytes unchanged.
        std::ofstream(path / name, std::ios::binary) << text;
    }
    [[nodiscard]] std::string Read(const std::string& name) const {
        // A missing file gives an empty string, not an error.
        std::ifstream in(path / name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
};

// A process id that no process has: a child's, once it has ended.
pid_t DeadProcessId() {
    const pid_t child = ::fork();
    if (child == 0) {
        // Leaves without running exit handlers or flushing buffers copied from the parent, which
        // could otherwise print test output twice.
        std::_Exit(0);
    }
    ::waitpid(child, nullptr, 0);
    // The wait above has reaped the child. Until then it would still hold its process id as a
    // zombie, and the id would not count as dead.
    return child;
}
}  // namespace

TEST(Prefs, KeepsIntegersAcrossReopeningAndLeavesNoTemporaryFile) {
    TempFolder dir;
    dir.store.Open(dir.path);
    EXPECT_EQ(dir.store.GetInt("CurrentScene", 1), 1);
    // Asking with a fallback must not store the fallback as a value.
    EXPECT_FALSE(dir.store.HasKey("CurrentScene"));
    dir.store.SetInt("CurrentScene", 3);
    dir.store.SetInt("PlayerMoney", -20);
    dir.store.DeleteKey("PlayerMoney");

    // No save call comes before this, so the set and the delete must have reached the file by
    // themselves.
    dir.store.Open(dir.path);
    EXPECT_TRUE(dir.store.HasKey("CurrentScene"));
    EXPECT_EQ(dir.store.GetInt("CurrentScene", 1), 3);
    EXPECT_FALSE(dir.store.HasKey("PlayerMoney"));
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path)) {
        ++files;
    }
    // Only prefs.json may remain; a leftover temporary file would make this 2.
    EXPECT_EQ(files, 1);
}

TEST(Prefs, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    TempFolder dir;
    {
        // The inner scope closes the stream, so the cut-off text is on disk before the store opens
        // it.
        std::ofstream out(dir.path / "prefs.json");
        out << "{\"CurrentScene\": 2, \"Haptic\": ";  // cut short
    }
    Engine::Log::SetConsoleEnabled(false);
    Engine::LogCapture log;
    dir.store.Open(dir.path);
    EXPECT_FALSE(dir.store.HasKey("CurrentScene"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    ASSERT_TRUE(fs::exists(dir.path / "prefs.json.unreadable"));
    std::ifstream kept(dir.path / "prefs.json.unreadable");
    std::string text((std::istreambuf_iterator<char>(kept)), {});
    EXPECT_NE(text.find("\"CurrentScene\": 2"), std::string::npos)
        << "the old file is kept as it was";

    // After the bad file is set aside, writing must work normally and produce a file that can be
    // read back.
    dir.store.SetInt("Haptic", 1);
    dir.store.Open(dir.path);
    EXPECT_EQ(dir.store.GetInt("Haptic"), 1);
}

TEST(Prefs, AFileWithAValueThatIsNotA32BitIntegerIsKeptAsideAndNeverReplaced) {
    // One bad value condemns the whole file: the valid CurrentScene beside Speed 1.5 is not loaded
    // either. The integers lie just outside the range, 2147483647 + 1 and -2147483648 - 1. The
    // first text is 2^64 - 2^31, whose low 32 bits alone look like -2147483648, so a narrowing
    // cast would accept it.
    const char* const texts[] = {
        R"({"PlayerMoney": 18446744071562067968})",  // once read as -2147483648
        R"({"PlayerMoney": 2147483648})",
        R"({"PlayerMoney": -2147483649})",
        R"({"CurrentScene": 2, "Speed": 1.5})",
        R"({"Name": "x"})",
        R"({"Haptic": true})",
        R"({"Nothing": null})",
        R"({"Nested": {"a": 1}})",
        R"({"List": [1]})",
        "[1, 2]",
        "5",
        "",
    };
    Engine::Log::SetConsoleEnabled(false);
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        TempFolder dir;
        dir.Write("prefs.json", text);
        // A new capture for each text, so that the count of one error below does not add up over
        // the loop.
        Engine::LogCapture log;
        dir.store.Open(dir.path);
        EXPECT_TRUE(dir.store.GetAll().empty());
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "could not be read"));
        // This write comes before the two file checks on purpose: it must create a new prefs.json
        // without touching the copy kept aside.
        dir.store.SetInt("CurrentScene", 1);
        EXPECT_EQ(dir.Read("prefs.json.unreadable"), text) << "the old file is kept as it was";
        EXPECT_EQ(dir.Read("prefs.json").find("PlayerMoney"), std::string::npos);
    }
}

TEST(Prefs, ReadsTheWholeRangeOfA32BitInteger) {
    TempFolder dir;
    dir.Write("prefs.json", R"({"Low": -2147483648, "High": 2147483647, "Zero": 0})");
    Engine::LogCapture log;
    dir.store.Open(dir.path);
    EXPECT_EQ(dir.store.GetInt("Low"), -2147483648);
    EXPECT_EQ(dir.store.GetInt("High"), 2147483647);
    // A stored zero is a value like any other and must not be taken for a missing key.
    EXPECT_TRUE(dir.store.HasKey("Zero"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST(Prefs, APrefsFileThatIsNotARegularFileOrIsTooLargeIsLeftAsItIsAndNamed) {
    struct Case {
        const char* name;
        const char* error;
    };
    const Case cases[] = {
        {"folder", "it is not a regular file (a folder)"},
        {"pipe", "it is not a regular file (a named pipe)"},
        {"large", "it is larger than 4 MB"},
    };
    Engine::Log::SetConsoleEnabled(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        const fs::path file = dir.path / "prefs.json";
        if (std::string(c.name) == "folder") {
            fs::create_directories(file);
        } else if (std::string(c.name) == "pipe") {
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        } else {
            dir.Write("prefs.json", "");
            // Grows the empty file to one byte past the limit without having to write the
            // contents.
            fs::resize_file(file, Engine::PreferenceStore::kMaxFileBytes + 1);
        }
        Engine::LogCapture log;
        // Declared after dir, so it is destroyed before the folder is removed.
        Engine::PreferenceStore store;
        store.Open(dir.path);  // a pipe with no writer does not hold it up
        EXPECT_NE(store.GetOpenError().find(c.error), std::string::npos) << store.GetOpenError();
        EXPECT_NE(store.GetOpenError().find(file.string()), std::string::npos);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
        store.SetInt("CurrentScene", 2);
        EXPECT_EQ(store.GetInt("CurrentScene"), 2) << "changes stay in memory";
        EXPECT_FALSE(fs::exists(dir.path / "prefs.json.unreadable"));
        // A small regular file here would mean that SetInt had replaced the original. The large
        // case stays over the limit, and for the folder and the pipe the first test is false, so
        // file_size is never asked about them.
        EXPECT_FALSE(fs::is_regular_file(file) && fs::file_size(file) < 100);
    }
}

TEST(Prefs, OpeningRemovesTheTemporaryFilesOfWritersThatDied) {
    TempFolder dir;
    const std::string dead = "prefs.json.tmp" + std::to_string(DeadProcessId());
    const std::string mine = "prefs.json.tmp" + std::to_string(::getpid());
    dir.Write(dead, "{\"Half");
    // This process is alive, so the id in the name does not mark the file as abandoned. Its
    // removal is checked only after a write.
    dir.Write(mine, "{\"Left by an earlier run with this pid");
    dir.Write("prefs.json.tmp1", "{}");  // init is alive: its writer might be at work
    // Neither this name nor the next may be removed: this one has no process number after "tmp",
    // and the next belongs to another file.
    dir.Write("prefs.json.tmpx", "{}");
    dir.Write("other.json.tmp99999999", "{}");
    dir.store.Open(dir.path);
    EXPECT_FALSE(fs::exists(dir.path / dead));
    EXPECT_TRUE(fs::exists(dir.path / "prefs.json.tmp1"));
    EXPECT_TRUE(fs::exists(dir.path / "prefs.json.tmpx"));
    EXPECT_TRUE(fs::exists(dir.path / "other.json.tmp99999999"));
    // This run's own name is taken over when it writes.
    dir.store.SetInt("CurrentScene", 3);
    EXPECT_FALSE(fs::exists(dir.path / mine));
    dir.store.Open(dir.path);
    EXPECT_EQ(dir.store.GetInt("CurrentScene"), 3);
}

TEST(Prefs, WritesNeverFollowALinkWhereTheTemporaryFileGoes) {
    TempFolder dir;
    dir.Write("victim.txt", "keep me");
    // The link has exactly the temporary name this process will use. Opening it for writing in the
    // ordinary way would go through to victim.txt and overwrite it.
    fs::create_symlink(dir.path / "victim.txt",
                       dir.path / ("prefs.json.tmp" + std::to_string(::getpid())));
    dir.store.Open(dir.path);
    dir.store.SetInt("CurrentScene", 4);
    EXPECT_EQ(dir.Read("victim.txt"), "keep me");
    // Renaming the link into place would leave prefs.json as a link to the victim.
    EXPECT_FALSE(fs::is_symlink(dir.path / "prefs.json"));
    dir.store.Open(dir.path);
    EXPECT_EQ(dir.store.GetInt("CurrentScene"), 4);
}

TEST(Prefs, AnUnreadableFileInAReadOnlyFolderIsLeftInPlaceAndSaysSo) {
    TempFolder dir;
    dir.Write("prefs.json", "{\"CurrentScene\": ");
    // Others must be able to read the file after the switch of user, so that the failure is about
    // its contents and not about access.
    fs::permissions(dir.path / "prefs.json", fs::perms(0644));
    // The folder is read-only to whoever runs this: as the superuser, to a user of no rights.
    EXPECT_EXIT(
        {
            if (::geteuid() == 0) {
                // The superuser passes over permission bits, so a read-only folder alone would not
                // stop it. With 0755 only the owner may write, and the user switched to next is
                // not the owner.
                fs::permissions(dir.path, fs::perms(0755));
                // The group goes first: once the user id is given up, the process may no longer
                // change its group.
                if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
                    // A code of its own tells a failed switch of user from a failed check, which
                    // exits with 1.
                    std::_Exit(3);
                }
            } else {
                fs::permissions(dir.path, fs::perms(0555));
            }
            Engine::Log::SetConsoleEnabled(false);
            Engine::LogCapture log;
            Engine::PreferenceStore store;
            store.Open(dir.path);
            const bool said =
                log.Contains(Engine::LogLevel::Error, "could not be read nor kept aside");
            store.SetInt("CurrentScene", 1);
            const bool kept = fs::exists(dir.path / "prefs.json") &&
                              !fs::exists(dir.path / "prefs.json.unreadable");
            std::_Exit(said && kept && store.GetInt("CurrentScene") == 1 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    // The child's change of permissions stays on disk. Without write access the destructor of dir
    // could not empty the folder.
    fs::permissions(dir.path, fs::perms(0755));
}
