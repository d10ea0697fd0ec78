// Two whole games side by side in one process: each runtime loads the game's scenes and plays with
// its own scripted input, the two stepped in turn. Neither sees the other's labels, input, time,
// preferences or objects.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/common/GameData.h"
#include "app/common/GameRuntime.h"
#include "app/drivers/ScriptedInputBackend.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputState.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Gui.h"
#include "framework/ui/StartMenu.h"

namespace fs = std::filesystem;

namespace {

using Strings = std::vector<std::string>;
using Template::Scripts::UI::StartMenu::StartMenu;

// Asks for one label a frame, naming its game.
struct Labeller : Engine::Behaviour {
    std::string text;
    void OnGui() override { GetServices().Get<Engine::Gui>().Label({0, 0, 200, 40}, text); }
};

// One game: its own data folder (with the preferences it starts from), runtime and input.
class Game {
public:
    Game(const std::string& name, Engine::RuntimeSettings settings, const std::string& prefs)
        : _folder(fs::temp_directory_path() /
                  ("wallsmash-two-games-" +
                   std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + name)),
          _runtime(Settings(std::move(settings), _folder, prefs)) {
        Wallsmash::GameData data =
            Wallsmash::LoadGameData(_runtime, WALLSMASH_SOURCE_DIR "/assets");
        EXPECT_TRUE(data.problems.empty());
        _runtime.SetBuildList(std::move(data.buildList));
        auto input = std::make_unique<Wallsmash::ScriptedInputBackend>();
        script = input.get();
        Wallsmash::AddGameSubsystems(_runtime, std::move(input));
        _runtime.OpenScene(0);
    }
    ~Game() { fs::remove_all(_folder); }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    [[nodiscard]] Engine::Runtime& GetRuntime() noexcept { return _runtime; }
    [[nodiscard]] Engine::RuntimeServices& GetServices() noexcept { return _runtime.GetServices(); }
    [[nodiscard]] Strings Labels() {
        Strings texts;
        for (const Engine::GuiLabel& label : GetServices().Get<Engine::Gui>().GetLabels()) {
            texts.push_back(label.text);
        }
        return texts;
    }
    [[nodiscard]] Strings LevelStarts() {
        Strings starts;
        for (const Engine::SdkCall& call :
             GetServices().Get<Engine::AnalyticsSdk>().GetLog().GetCalls()) {
            if (call.name == "level_start") {
                starts.push_back(call.name + " " +
                                 std::to_string(std::get<int>(call.parameters.at("level"))));
            }
        }
        return starts;
    }
    [[nodiscard]] bool WaitsForTheTap() const {
        return _runtime.GetActiveScene().FindObjectOfType<StartMenu>() != nullptr;
    }

    Wallsmash::ScriptedInputBackend* script = nullptr;

private:
    static Engine::RuntimeSettings Settings(Engine::RuntimeSettings settings,
                                            const fs::path& folder, const std::string& prefs) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        if (!prefs.empty()) {
            std::ofstream(folder / "prefs.json") << prefs;
        }
        settings.dataFolder = folder;
        return settings;
    }

    fs::path _folder;
    Engine::Runtime _runtime;
};

Engine::RuntimeSettings Screen(int width, int height, Engine::PlatformKind platform) {
    Engine::RuntimeSettings settings;
    settings.screenWidth = width;
    settings.screenHeight = height;
    settings.platform = platform;
    return settings;
}

}  // namespace

TEST(TwoGames, PlayedInTurnEachSeesOnlyItsOwnLabelsInputTimePrefsAndObjects) {
    // A fresh install on a phone, and a player on a desktop who is at the second level.
    auto a = std::make_unique<Game>("a", Screen(1080, 1920, Engine::PlatformKind::Phone), "");
    auto b = std::make_unique<Game>(
        "b", Screen(720, 1280, Engine::PlatformKind::Desktop),
        R"({"CurrentScene": 2, "TotalFinishedScenes": 1, "FirstLevelOne": 1})");
    // The first scene of each waits two of its own frames, then opens the stored level.
    for (int i = 0; i < 3; ++i) {
        a->GetRuntime().Step(1.0f / 60.0f);
        b->GetRuntime().Step(1.0f / 30.0f);
    }
    ASSERT_EQ(a->GetRuntime().GetActiveScene().GetBuildIndex(), 1);
    ASSERT_EQ(b->GetRuntime().GetActiveScene().GetBuildIndex(), 2);
    a->GetRuntime().GetActiveScene().CreateObject("Label").AddComponent<Labeller>().text = "A";
    b->GetRuntime().GetActiveScene().CreateObject("Label").AddComponent<Labeller>().text = "B";
    const Engine::Handle<Engine::GameObject> levelOfA(
        *a->GetRuntime().GetActiveScene().FindByPath("Canvas/GamePanel/View/Grid/Cell1"));

    // Only game A's player taps.
    a->script->Tap({540, 1700}, 30);
    int releasesInA = 0;
    int releasesInB = 0;
    for (int i = 0; i < 60; ++i) {
        a->GetRuntime().Step(1.0f / 60.0f);
        releasesInA += a->GetServices().Get<Engine::InputState>().GetMouseButtonUp(0) ? 1 : 0;
        b->GetRuntime().Step(1.0f / 30.0f);
        releasesInB += b->GetServices().Get<Engine::InputState>().GetMouseButtonUp(0) ? 1 : 0;
        ASSERT_EQ(a->Labels(), Strings{"A"}) << "what A draws next, after B's frame " << i;
        ASSERT_EQ(b->Labels(), Strings{"B"}) << "B's frame " << i;
    }

    EXPECT_EQ(releasesInA, 1);
    EXPECT_EQ(releasesInB, 0);
    EXPECT_FALSE(a->WaitsForTheTap()) << "A's tap started A's level";
    EXPECT_TRUE(b->WaitsForTheTap()) << "and not B's";

    // Each clock counts its own frames at its own pace.
    EXPECT_EQ(a->GetRuntime().GetClock().GetFrameCount(), 63u);
    EXPECT_EQ(b->GetRuntime().GetClock().GetFrameCount(), 63u);
    EXPECT_NEAR(a->GetRuntime().GetClock().GetGameTime(), 63.0 / 60.0, 1e-4);
    EXPECT_NEAR(b->GetRuntime().GetClock().GetGameTime(), 63.0 / 30.0, 1e-4);

    // Each kept and reported its own progress.
    auto& prefsA = a->GetServices().Get<Engine::PreferenceStore>();
    auto& prefsB = b->GetServices().Get<Engine::PreferenceStore>();
    EXPECT_FALSE(prefsA.HasKey("CurrentScene")) << "a fresh install plays the first level";
    EXPECT_EQ(prefsB.GetInt("CurrentScene"), 2);
    EXPECT_FALSE(prefsA.HasKey("FirstLevelOne"));
    EXPECT_EQ(prefsB.GetInt("FirstLevelOne"), 1);
    EXPECT_EQ(a->LevelStarts(), Strings{"level_start 1"});
    EXPECT_EQ(b->LevelStarts(), Strings{"level_start 2"});

    // Objects belong to their own game: B's scene changes and its end leave A's alone.
    ASSERT_NE(levelOfA.Get(), nullptr);
    EXPECT_EQ(Engine::ObjectRegistry::Of(levelOfA->GetId()), &a->GetServices().GetObjects());
    b->GetRuntime().LoadScene(1);
    b->GetRuntime().Step(1.0f / 30.0f);
    EXPECT_EQ(b->GetRuntime().GetActiveScene().GetBuildIndex(), 1);
    EXPECT_NE(levelOfA.Get(), nullptr);
    b.reset();
    a->GetRuntime().Step(1.0f / 60.0f);
    EXPECT_NE(levelOfA.Get(), nullptr);
    EXPECT_EQ(a->Labels(), Strings{"A"});
}
