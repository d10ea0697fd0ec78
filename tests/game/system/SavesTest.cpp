/*
 * Checks which levels count as tutorials, judged from the stored number of finished scenes and two
 * stored flags. Each test writes the preferences first, then opens a scene that reads them, and
 * asks Saves. A total of 1 stands for the first level and 2 for the second.
 */
#include "game/system/Saves.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/platform/Prefs.h"
#include "framework/di/MonoDI.h"
#include "framework/levels/SceneProgression.h"

namespace {

using Project::Scripts::System::Saves;
using Template::Scripts::Levels::SceneProgression;

class SavesTest : public ::testing::Test {
protected:
    // The preferences are reached through static calls and outlive the fixture, so they are closed
    // on both sides of a test to keep an open store from reaching the next one.
    SavesTest() { Engine::Prefs::Close(); }
    ~SavesTest() override { Engine::Prefs::Close(); }

    // A scene whose system object carries the container, the progression and Saves.
    Saves& Open(int totalFinishedScenes) {
        // Stored before the components exist, so that they find the count from their first frame,
        // which the Step below runs.
        Engine::Prefs::SetInt(SceneProgression::TotalFinishedScenesKey, totalFinishedScenes);
        Engine::Scene& scene = rt.OpenEmptyScene();
        Engine::GameObject& system = scene.CreateObject("System");
        system.AddComponent<Template::Scripts::DI::MonoDI>();
        system.AddComponent<SceneProgression>();
        Saves& saves = system.AddComponent<Saves>();
        rt.Step(1.0f / 60.0f);
        return saves;
    }

    Engine::Runtime rt;
};

}  // namespace

TEST_F(SavesTest, TheFirstLevelIsATutorialUntilTheFirstLaunchIsStored) {
    Saves& saves = Open(1);
    EXPECT_TRUE(saves.IsFirstLevelOne());
    EXPECT_FALSE(saves.IsFirstLevelTwo());
    saves.FirstLevelOneFinished();
    EXPECT_FALSE(saves.IsFirstLevelOne()) << "read anew, so it turns false in the same level";
    EXPECT_EQ(Engine::Prefs::GetInt(Saves::FirstLevelOneKey), 1);
}

TEST_F(SavesTest, TheSecondLevelIsATutorialOnEveryReplayUntilItsFlagIsSet) {
    Engine::Prefs::SetInt(Saves::FirstLevelOneKey, 1);
    Saves& saves = Open(2);
    EXPECT_TRUE(saves.IsFirstLevelTwo());
    // Asked twice because the question itself must not use up the tutorial; the finishing call is
    // what ends it.
    EXPECT_TRUE(saves.IsFirstLevelTwo());
    saves.FirstLevelTwoFinished();
    EXPECT_FALSE(saves.IsFirstLevelTwo());
}

TEST_F(SavesTest, LaterLevelsAreNoTutorialsWhateverTheFlagsHold) {
    // This test sets neither flag, the state in which levels 1 and 2 would be tutorials, so only
    // the total can turn the answer to false.
    for (int total : {3, 4, 10}) {
        Saves& saves = Open(total);
        EXPECT_FALSE(saves.IsFirstLevelOne()) << total;
        EXPECT_FALSE(saves.IsFirstLevelTwo()) << total;
    }
}
