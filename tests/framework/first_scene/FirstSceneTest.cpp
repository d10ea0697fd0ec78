/*
 * Runs the first scene from a fresh launch to its hand-over to a level scene and checks what
 * reaches the SDK layers, the preference store and the log. Launch sets the build list and opens
 * index 0; the tests then step frames, with the hand-over in the third and the start of the level
 * in the fourth. The recorded SDK calls and the list of loaded build indices come from the
 * fixture.
 */
#include "framework/first_scene/FirstScene.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/AttributionSettings.h"
#include "engine/platform/PreferenceStore.h"
#include "framework/levels/LevelFlowFixture.h"

using Engine::AnalyticsSdk;
using Engine::AttributionSdk;
using Engine::SdkCall;
using Strings = std::vector<std::string>;

namespace {

class FirstSceneTest : public LevelFlowFixture {
protected:
    // The first scene as the game ships it, followed by `levels` level scenes; the first scene
    // is opened as the application starts.
    void Launch(int levels, bool withAnalytics = true) {
        // The flag is captured by value because the build list keeps this builder after Launch has
        // returned.
        UseBuildList(levels, [withAnalytics](Engine::Scene& s) {
            MakeSystem(s, withAnalytics);
            s.CreateObject("FirstScene").AddComponent<Template::Scripts::FirstScene::FirstScene>();
        });
        rt.OpenScene(0);
    }
    [[nodiscard]] static Strings CallNames(const std::vector<SdkCall>& calls) {
        Strings names;
        for (const SdkCall& call : calls) {
            names.push_back(call.call);
        }
        return names;
    }
};

}  // namespace

TEST_F(FirstSceneTest, AFreshInstallationStartsTheSdksAndPlaysTheFirstLevelScene) {
    Launch(3);
    rt.RunFrames(2, kFrame);
    EXPECT_EQ(loads, (std::vector<int>{0})) << "two frames pass before the hand-over";
    EXPECT_FALSE(rt.GetServices().Get<Engine::AttributionSdk>().IsStarted());
    // The fixture sets the rate to -1 for each test, so the 60 seen after the next step must come
    // from the first scene.
    EXPECT_EQ(Engine::Application::GetTargetFrameRate(), -1);

    rt.Step(kFrame);
    EXPECT_EQ(loads, (std::vector<int>{0, 1}));
    EXPECT_EQ(Engine::Application::GetTargetFrameRate(), 60);
    // One more frame lets the loaded level scene start, which is when its level_start event is
    // sent.
    rt.Step(kFrame);

    EXPECT_EQ(CallNames(rt.GetServices().Get<Engine::AnalyticsSdk>().GetLog().GetCalls()),
              (Strings{"init", "activate_app", "app_event"}));
    EXPECT_EQ(GetLevelEvents(), (Strings{"level_start 1"}));
    EXPECT_EQ(GetProgression().TotalFinishedScenes(), 1) << "the level label shows level 1";

    const std::vector<SdkCall>& attribution =
        rt.GetServices().Get<Engine::AttributionSdk>().GetLog().GetCalls();
    ASSERT_EQ(CallNames(attribution), (Strings{"component_added", "start"}));
    // The recorded call holds the masked token, so the expected value has to go through the same
    // Mask.
    const Engine::SdkParameters expectedStart{
        {"app_token",
         Engine::AttributionSettings::Mask(Engine::AttributionSettings::GetAppToken())},
        {"environment", "production"},
        {"log_level", "info"},
        {"allow_suppress_log_level", 1},
        {"send_in_background", 1}};
    EXPECT_EQ(attribution[1].parameters, expectedStart);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
}

TEST_F(FirstSceneTest, InitialisesTheAnalyticsSdkItselfWhenNothingElseHasYet) {
    // Only the first scene goes without the analytics component here; the level scenes still carry
    // it. The run therefore ends at the third frame, when the level has just been loaded, and the
    // single init call can be put down to the first scene.
    Launch(1, false);
    rt.RunFrames(3, kFrame);
    EXPECT_EQ(CallNames(rt.GetServices().Get<Engine::AnalyticsSdk>().GetLog().GetCalls()),
              (Strings{"init"}));
    EXPECT_EQ(rt.GetServices().Get<Engine::AnalyticsSdk>().GetLog().GetCalls()[0].parameters,
              (Engine::SdkParameters{{"on_init_complete", 0}, {"on_visibility_change", 0}}));
    EXPECT_EQ(loads, (std::vector<int>{0, 1}));
}

TEST_F(FirstSceneTest, StartsAttributionWithTheConfiguredTokenAndNeverLogsItInTheClear) {
    const std::string token = "pq7secret9zz";
    // Set before Launch, since attribution is started while the frames run. The setting belongs to
    // the process, and the fixture resets it afterwards.
    Engine::AttributionSettings::SetAppToken(token);
    Launch(1);
    rt.RunFrames(3, kFrame);
    const std::vector<SdkCall>& attribution =
        rt.GetServices().Get<Engine::AttributionSdk>().GetLog().GetCalls();
    ASSERT_EQ(attribution.size(), 2u);
    EXPECT_EQ(attribution[1].parameters.at("app_token"),
              Engine::SdkValue(Engine::AttributionSettings::Mask(token)));
    for (const Engine::LogLine& line : log.GetLines()) {
        EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
    }
}

TEST_F(FirstSceneTest, BringsAStoredSceneOutsideTheLevelScenesIntoThemAndStoresIt) {
    struct Case {
        int stored;
        int loaded;
    };
    // Three level scenes: n is 4.
    const Case cases[] = {{0, 1}, {-5, 1}, {2, 2}, {3, 3}, {4, 3}, {12, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE("stored " + std::to_string(c.stored));
        // The cases share one runtime. Without these resets the events and loads of earlier cases
        // would still be in the lists compared below.
        rt.GetServices().Get<Engine::PreferenceStore>().Close();
        rt.GetServices().Get<Engine::AnalyticsSdk>().Reset();
        rt.GetServices().Get<Engine::AttributionSdk>().Reset();
        loads.clear();
        rt.GetServices().Get<Engine::PreferenceStore>().SetInt(SceneProgression::CurrentSceneKey,
                                                               c.stored);
        Launch(3);
        // Three frames lead to the hand-over, and the fourth starts the level so that its event
        // can be checked.
        rt.RunFrames(4, kFrame);
        EXPECT_EQ(loads, (std::vector<int>{0, c.loaded}));
        EXPECT_EQ(rt.GetServices().Get<Engine::PreferenceStore>().GetInt(
                      SceneProgression::CurrentSceneKey),
                  c.loaded);
        EXPECT_EQ(GetLevelEvents(), (Strings{"level_start " + std::to_string(c.loaded)}));
    }
}
