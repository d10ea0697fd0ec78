#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

namespace fs = std::filesystem;

namespace {
struct TempFolder {
    fs::path path;
    TempFolder() {
        path = fs::temp_directory_path() /
               ("wallsmash-prefs-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempFolder() {
        Engine::Prefs::Close();
        fs::remove_all(path);
    }
};
}  // namespace

TEST(Prefs, KeepsIntegersAcrossReopeningAndLeavesNoTemporaryFile) {
    TempFolder dir;
    Engine::Prefs::Open(dir.path);
    EXPECT_EQ(Engine::Prefs::GetInt("CurrentScene", 1), 1);
    EXPECT_FALSE(Engine::Prefs::HasKey("CurrentScene"));
    Engine::Prefs::SetInt("CurrentScene", 3);
    Engine::Prefs::SetInt("PlayerMoney", -20);
    Engine::Prefs::DeleteKey("PlayerMoney");

    Engine::Prefs::Open(dir.path);
    EXPECT_TRUE(Engine::Prefs::HasKey("CurrentScene"));
    EXPECT_EQ(Engine::Prefs::GetInt("CurrentScene", 1), 3);
    EXPECT_FALSE(Engine::Prefs::HasKey("PlayerMoney"));
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path)) {
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST(Prefs, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    TempFolder dir;
    {
        std::ofstream out(dir.path / "prefs.json");
        out << "{\"CurrentScene\": 2, \"Haptic\": ";  // cut short
    }
    Engine::Log::SetConsoleEnabled(false);
    Engine::LogCapture log;
    Engine::Prefs::Open(dir.path);
    EXPECT_FALSE(Engine::Prefs::HasKey("CurrentScene"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    ASSERT_TRUE(fs::exists(dir.path / "prefs.json.unreadable"));
    std::ifstream kept(dir.path / "prefs.json.unreadable");
    std::string text((std::istreambuf_iterator<char>(kept)), {});
    EXPECT_NE(text.find("\"CurrentScene\": 2"), std::string::npos)
        << "the old file is kept as it was";

    Engine::Prefs::SetInt("Haptic", 1);
    Engine::Prefs::Open(dir.path);
    EXPECT_EQ(Engine::Prefs::GetInt("Haptic"), 1);
}
