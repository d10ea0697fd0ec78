/*
 * Checks when Saves treats a level as a tutorial, using a running engine instead of mocks.
 * Progress numbers go into the PreferenceStore first, then a scene with the container, the
 * progression and Saves is opened and stepped one frame, and only then is Saves asked. The store
 * is the state they share: progress reaches Saves through it, and finishing a lesson is written
 * back to it.
 */
#include "game/system/Saves.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/platform/PreferenceStore.h"
#include "framework/di/MonoDI.h"
#include "framework/levels/SceneProgression.h"

namespace {

using Project::Scripts::System::Saves;
using Template::Scripts::Levels::SceneProgression;

class SavesTest : public ::testing::Test {
protected:
    SavesTest() { rt.GetServices().Get<Engine::PreferenceStore>().Close(); }
    ~SavesTest() override { rt.GetServices().Get<Engine::PreferenceStore>().Close(); }

    // A scene whose system object carries the container, the progression and Saves.
    Saves& Open(int totalFinishedScenes) {
        // The total is stored before the scene opens, so components that read it while starting up
        // already find it.
        rt.GetServices().Get<Engine::PreferenceStore>().SetInt(
            SceneProgression::TotalFinishedScenesKey, totalFinishedScenes);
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
    // The stored total stays 1 here, so the change of answer comes from the flag alone.
    saves.FirstLevelOneFinished();
    EXPECT_FALSE(saves.IsFirstLevelOne()) << "read anew, so it turns false in the same level";
    EXPECT_EQ(rt.GetServices().Get<Engine::PreferenceStore>().GetInt(Saves::FirstLevelOneKey), 1);
}

TEST_F(SavesTest, TheSecondLevelIsATutorialOnEveryReplayUntilItsFlagIsSet) {
    rt.GetServices().Get<Engine::PreferenceStore>().SetInt(Saves::FirstLevelOneKey, 1);
    Saves& saves = Open(2);
    EXPECT_TRUE(saves.IsFirstLevelTwo());
    // Asked twice because the question must not use up the flag; only FirstLevelTwoFinished ends
    // the tutorial.
    EXPECT_TRUE(saves.IsFirstLevelTwo());
    saves.FirstLevelTwoFinished();
    EXPECT_FALSE(saves.IsFirstLevelTwo());
}

TEST_F(SavesTest, LaterLevelsAreNoTutorialsWhateverTheFlagsHold) {
    // This test sets neither flag, so the total alone must rule the tutorials out; 3 is the first
    // value past the two tutorial levels.
    for (int total : {3, 4, 10}) {
        Saves& saves = Open(total);
        EXPECT_FALSE(saves.IsFirstLevelOne()) << total;
        EXPECT_FALSE(saves.IsFirstLevelTwo()) << total;
    }
}

TEST_F(SavesTest, TheLessonRunsOnlyOnTheFirstLevelSceneWhateverTheProgressReads) {
    // The progress of a lesson never done: edited by hand, or left by a level opened directly.
    std::vector<Engine::SceneEntry> buildList;
    // Eleven entries, Scene0 to Scene10, so that index 10, the last case below, exists in the
    // list.
    for (int i = 0; i <= 10; ++i) {
        buildList.push_back({"Scene" + std::to_string(i), [](Engine::Scene& scene) {
                                 Engine::GameObject& system = scene.CreateObject("System");
                                 system.AddComponent<Template::Scripts::DI::MonoDI>();
                                 system.AddComponent<SceneProgression>();
                                 system.AddComponent<Saves>();
                             }});
    }
    rt.SetBuildList(std::move(buildList));
    struct Case {
        int buildIndex;
        bool lesson;
    };
    const Case cases[] = {{1, true}, {2, false}, {10, false}};
    for (const Case& c : cases) {
        // Both values are the same for each case, and a total of 1 would by itself suggest the
        // first lesson. Only the opened build index differs, so index 1 gives true while 2 and 10
        // give false.
        rt.GetServices().Get<Engine::PreferenceStore>().SetInt(SceneProgression::CurrentSceneKey,
                                                               10);
        rt.GetServices().Get<Engine::PreferenceStore>().SetInt(
            SceneProgression::TotalFinishedScenesKey, 1);
        rt.OpenScene(c.buildIndex);
        rt.Step(1.0f / 60.0f);
        const Saves* saves = rt.GetActiveScene().FindObjectOfType<Saves>();
        ASSERT_NE(saves, nullptr);
        EXPECT_EQ(saves->IsFirstLevelOne(), c.lesson) << "scene " << c.buildIndex;
        EXPECT_FALSE(saves->IsFirstLevelTwo()) << "scene " << c.buildIndex;
    }
}
