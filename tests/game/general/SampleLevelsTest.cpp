// The project's two sample levels as the game loads them: each tutorial level is won by the one
// throw its lesson teaches, all of the wall breaking in the frame of the contact.

#include <gtest/gtest.h>

#include "WallScene.h"
#include "engine/data/DataLoader.h"
#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "game/GameRegistration.h"

namespace {

using WallTest::kDt;
using Strings = std::vector<std::string>;

// Runs a sample level in a full Runtime with the shipped assets. A test calls Open first, since
// wall and signals are null until then, then Throw, and then reads the log of signals. Preferences
// a test needs, such as a lesson flag, are set before Open.
class SampleLevel : public ::testing::Test {
protected:
    SampleLevel() {
        rt.GetServices().Get<Engine::PreferenceStore>().Close();
        rt.GetServices().GetScreen().SetSize(1080, 1920);
        // The game's component and config types are registered before the loader reads the assets
        // that name them.
        Project::Scripts::RegisterGame(rt.GetServices());
        rt.AddSubsystem<Engine::Input>();
        rt.AddSubsystem<Engine::EventSystem>();
        rt.AddSubsystem<Engine::PhysicsWorld>();
        rt.AddSubsystem<Engine::Navigation>();
        rt.AddSubsystem<Engine::TweenManager>();
        Engine::DataLoader loader(WALLSMASH_SOURCE_DIR "/assets", rt.GetServices());
        auto list = loader.LoadBuildList();
        // A constructor cannot use the ASSERT macros, so a failed load is recorded as a failure
        // and the build list is left unset.
        EXPECT_TRUE(list.IsOk());
        if (list.IsOk()) {
            rt.SetBuildList(std::move(*list.value));
        }
    }
    ~SampleLevel() override { rt.GetServices().Get<Engine::PreferenceStore>().Close(); }

    // Opens the level as the player reaches it from a fresh install.
    void Open(int buildIndex) {
        // Stored before the scene opens, so that the level already finds its progress when it
        // starts: Open(1) stores 1, Open(2) stores 2.
        rt.GetServices().Get<Engine::PreferenceStore>().SetInt(
            Template::Scripts::Levels::SceneProgression::TotalFinishedScenesKey, buildIndex);
        Engine::Scene& scene = rt.OpenScene(buildIndex);
        rt.Step(kDt);
        // The observer joins after the first step, so whatever the level fires while opening stays
        // out of the log and the first entry belongs to the throw.
        signals = &scene.CreateObject("Observer").AddComponent<WallTest::SignalLog>();
        wall = scene.FindObjectOfType<WallTest::Reparable>();
        ASSERT_NE(wall, nullptr);
    }
    void Throw(const std::string& weapon) {
        Project::Scripts::General::OnFireData data;
        // The aim is 1.5 above the wall's origin and half a unit along negative z: a wall at (0,
        // 0, 10) is aimed at in (0, 1.5, 9.5). The conversion to vec2 then keeps only the screen x
        // and y.
        const glm::vec3 middle = wall->GetTransform().GetPosition() + glm::vec3(0, 1.5f, -0.5f);
        data.mouseScreenPos =
            glm::vec2(Engine::Camera::GetMain(rt.GetActiveScene())->WorldToScreenPoint(middle));
        data.name = weapon;
        signals->GetBus().Fire(data);
        const double thrown = rt.GetClock().gameTime;
        // Two seconds of game time, about 120 frames at normal speed, give the projectile time to
        // land and the finish signals time to follow.
        while (rt.GetClock().gameTime < thrown + 2.0) {
            rt.Step(kDt);
        }
    }
    void ExpectWonAtOnce() {
        const std::size_t pieces = wall->GetReparableObjects().size();
        // The whole log must match, in order: a wall of 3 pieces gives three Destroy entries and
        // then the two finish entries, 5 in all.
        Strings expected(pieces, "Destroy");
        expected.push_back("OnFinishLevel win final");
        expected.push_back("FinishSignal win 20 shown");
        // This has to be an ASSERT: it proves the log's length before the loop below indexes into
        // it.
        ASSERT_EQ(signals->GetTexts(), expected);
        // Running up to and including pieces takes in the OnFinishLevel entry too. With 3 pieces,
        // entries 1 to 3 are compared with entry 0, and entry 4, the FinishSignal, is left free to
        // come later.
        for (std::size_t i = 1; i <= pieces; ++i) {
            EXPECT_EQ(signals->seen[i].frame, signals->seen[0].frame)
                << "all in the contact's frame";
        }
        EXPECT_EQ(wall->GetDestroyedObjects().size(), pieces);
    }

    Engine::Runtime rt;
    Engine::LogCapture log;
    WallTest::SignalLog* signals = nullptr;
    WallTest::Reparable* wall = nullptr;
};

TEST_F(SampleLevel, TheFirstLevelFallsToTheMergedWeaponOfItsLesson) {
    Open(1);
    Throw("Grenade");
    ExpectWonAtOnce();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(SampleLevel, TheSecondLevelFallsToAWeaponOfLevelThree) {
    rt.GetServices().Get<Engine::PreferenceStore>().SetInt("FirstLevelOne", 1);
    Open(2);
    Throw("StreetProp1");
    ExpectWonAtOnce();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(SampleLevel, OutsideTheLessonAThrowBreaksOnlyWhatItsBlastReaches) {
    // With this flag set the level no longer plays as a lesson, so the same level and weapon as in
    // the first test leave part of the wall standing.
    rt.GetServices().Get<Engine::PreferenceStore>().SetInt("FirstLevelOne", 1);
    Open(1);
    Throw("Grenade");
    const int broken = signals->GetCount("Destroy");
    EXPECT_GT(broken, 0);
    EXPECT_LT(broken, 15) << "a blast of radius 1.5";
    EXPECT_EQ(signals->GetCount("OnFinishLevel win final"), 0);
}

}  // namespace
