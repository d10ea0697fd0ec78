// The first level as a new player meets it, from the game's own data: the player watches the
// tutorial's hand and does exactly what it shows, pressing where the hand presses, moving along
// its path and letting go where it lets go; first the merge, then the launch. That alone wins the
// level and stores the lesson. A player who launches without merging wins it all the same, and so
// does one whose throw misses the wall.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/drivers/ScriptedInputBackend.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/data/DataLoader.h"
#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/GameRegistration.h"
#include "game/general/Reparable.h"
#include "game/system/LevelManager.h"
#include "game/system/Saves.h"
#include "game/ui/GameUi.h"
#include "game/ui/GridCell.h"
#include "game/ui/Tutorial.h"
#include "game/ui/UiPlacement.h"
#include "game/weapon/Weapon.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// One pass of the hand: where it appeared, the points it moved through, where it went.
struct HandPath {
    std::vector<glm::vec2> points;
};

class LessonTest : public ::testing::Test {
protected:
    LessonTest() {
        Project::Scripts::RegisterGame(runtime.GetServices());
        auto input = std::make_unique<Wallsmash::ScriptedInputBackend>();
        script = input.get();
        runtime.AddSubsystem<Engine::Input>(std::move(input));
        runtime.AddSubsystem<Engine::EventSystem>();
        runtime.AddSubsystem<Engine::PhysicsWorld>();
        runtime.AddSubsystem<Engine::Navigation>();
        runtime.AddSubsystem<Engine::TweenManager>();
        auto level = Engine::DataLoader(WALLSMASH_SOURCE_DIR "/assets", runtime.GetServices())
                         .LoadScene("Level1");
        EXPECT_TRUE(level.IsOk());
        runtime.SetBuildList({*level.value});
        runtime.OpenScene(0);
        Step(10);
        Engine::Scene& scene = runtime.GetActiveScene();
        tutorial = scene.FindObjectOfType<Project::Scripts::UI::Tutorial>();
        levelManager = scene.FindObjectOfType<Project::Scripts::System::LevelManager>();
        panel = scene.FindObjectOfType<Project::Scripts::UI::GameUi>();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            runtime.Step(kFrame);
        }
    }
    [[nodiscard]] double Now() const { return runtime.GetClock().gameTime; }
    [[nodiscard]] const Engine::GameObject* Hand() const { return tutorial->hand.Get(); }
    [[nodiscard]] bool HandShown() const { return Hand()->IsActiveInHierarchy(); }

    [[nodiscard]] std::optional<glm::vec2> HandPoint() const {
        if (!HandShown()) {
            return std::nullopt;
        }
        return Project::Scripts::UI::UiPlacement::GetScreenPointOf(*Hand());
    }

    // Watches the hand for one whole round of its hint, from where it appears (or jumps back to
    // the start of its path) to where it hides or jumps back again; its path, frame by frame.
    HandPath WatchOnePass() {
        constexpr float kJump = 60.0f;  // farther in one frame than the hand ever slides
        std::optional<glm::vec2> last = HandPoint();
        bool begun = false;
        HandPath path;
        for (int guard = 0; guard < 1200; ++guard) {
            Step();
            const std::optional<glm::vec2> now = HandPoint();
            const bool appeared = now && (!last || glm::distance(*now, *last) > kJump);
            if (begun && (!now || appeared)) {
                break;
            }
            begun = begun || appeared;
            if (begun) {
                path.points.push_back(*now);
            }
            last = now;
        }
        return path;
    }

    // Presses where the path starts, moves along it and lets go where it ends, as the hand does.
    void Follow(const HandPath& path) {
        ASSERT_GE(path.points.size(), 2u);
        script->PointerMove(path.points.front());
        script->PointerDown(path.points.front(),
                            Wallsmash::ScriptedInputBackend::When::Time(Now() + kFrame));
        double t = Now() + 2 * kFrame;
        for (std::size_t i = 0; i < path.points.size(); i += 6, t += kFrame) {
            script->PointerMove(path.points[i], Wallsmash::ScriptedInputBackend::When::Time(t));
        }
        script->PointerMove(path.points.back(), Wallsmash::ScriptedInputBackend::When::Time(t));
        script->PointerUp(path.points.back(),
                          Wallsmash::ScriptedInputBackend::When::Time(t + kFrame));
        Step(static_cast<int>(path.points.size() / 6) + 4);
    }

    void TapToStart() {
        const glm::vec2 middle(runtime.GetServices().GetScreen().GetWidth() * 0.5f,
                               runtime.GetServices().GetScreen().GetHeight() * 0.6f);
        script->PointerMove(middle);
        script->PointerDown(middle, Wallsmash::ScriptedInputBackend::When::Time(Now() + kFrame));
        script->PointerUp(middle, Wallsmash::ScriptedInputBackend::When::Time(Now() + 3 * kFrame));
        Step(4);
    }

    [[nodiscard]] glm::vec2 CellAt(std::size_t i) const {
        return panel->_gridCells[i]
            ->GetGameObject()
            .GetComponent<Engine::RectTransform>()
            ->GetScreenRect()
            .GetCenter();
    }
    void Drag(glm::vec2 from, glm::vec2 to) {
        script->PointerMove(from);
        script->Drag(from, to, runtime.GetClock().frameCount + 2, 6);
        Step(10);
    }

    [[nodiscard]] bool LessonStored() const {
        return runtime.GetServices().Get<Engine::PreferenceStore>().GetInt(
                   Project::Scripts::System::Saves::FirstLevelOneKey, 0) == 1;
    }
    [[nodiscard]] bool Won() const {
        return levelManager->IsFinished() && levelManager->GetTotal() > 0.0f &&
               levelManager->GetDestroyed() == levelManager->GetTotal();
    }

    Engine::Runtime runtime;
    Wallsmash::ScriptedInputBackend* script = nullptr;
    Project::Scripts::UI::Tutorial* tutorial = nullptr;
    Project::Scripts::System::LevelManager* levelManager = nullptr;
    Project::Scripts::UI::GameUi* panel = nullptr;
};

TEST_F(LessonTest, DoingWhatTheHandShowsMergesLaunchesAndWinsTheFirstLevel) {
    ASSERT_NE(tutorial, nullptr);
    ASSERT_NE(levelManager, nullptr);
    TapToStart();
    ASSERT_TRUE(tutorial->IsStarted());

    const HandPath merge = WatchOnePass();
    ASSERT_FALSE(merge.points.empty());
    EXPECT_NEAR(merge.points.front().x, CellAt(0).x, 1.0f) << "the hand starts on the first cell";
    EXPECT_NEAR(merge.points.back().x, CellAt(1).x, 1.0f) << "and lets go on the second";
    Follow(merge);
    EXPECT_EQ(panel->_gridCells[1]->GetName(), "Grenade") << "the two weapons merged";
    EXPECT_FALSE(LessonStored());

    const HandPath launch = WatchOnePass();
    ASSERT_FALSE(launch.points.empty());
    EXPECT_GT(launch.points.back().y, CellAt(1).y + 300.0f) << "the hand goes up to the wall";
    Follow(launch);
    EXPECT_TRUE(LessonStored()) << "stored with the launch";
    Step(60);
    EXPECT_TRUE(Won()) << "the throw the hand shows brings the whole wall down";
}

TEST_F(LessonTest, ALaunchWithoutTheMergeWinsTheFirstLevelAsWell) {
    TapToStart();
    Drag(CellAt(0), glm::vec2(540.0f, 1100.0f));
    EXPECT_TRUE(LessonStored());
    Step(60);
    EXPECT_TRUE(Won()) << "the lesson's first throw breaks every piece, merged or not";
}

TEST_F(LessonTest, AThrowThatMissesTheWallIsCaughtAndStillWins) {
    TapToStart();
    Drag(CellAt(0), CellAt(1));
    // High into the sky, far to the side of the wall.
    Drag(CellAt(1), glm::vec2(60.0f, 1850.0f));
    EXPECT_TRUE(LessonStored());
    Step(120);
    EXPECT_TRUE(Won()) << "the backstop sets the lesson's blast off, which reaches the whole wall";
}

}  // namespace
