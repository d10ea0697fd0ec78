/*
 * Checks what a handler sends to the analytics SDK by reading the SDK's call log. A handler made
 * on an active object initialises the SDK if need be, then its reports add app events, and the
 * tests compare the logged events with the expected ones. The handlers of one runtime share that
 * log, so it is reset around each test and again for each pass of the loop that makes several
 * handlers.
 */
#include "framework/analytics/AnalyticsHandler.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/platform/AnalyticsSdk.h"

using Engine::AnalyticsSdk;
using Engine::SdkCall;
using Template::Scripts::Analytics::AnalyticsHandler;

namespace {

class AnalyticsHandlerTest : public ::testing::Test {
protected:
    void SetUp() override { runtime.GetServices().Get<Engine::AnalyticsSdk>().Reset(); }
    void TearDown() override { runtime.GetServices().Get<Engine::AnalyticsSdk>().Reset(); }

    AnalyticsHandler& MakeHandler() {
        return scene.CreateObject("System").AddComponent<AnalyticsHandler>();
    }
    // The app events the SDK received, without its other calls.
    std::vector<SdkCall> GetAppEvents() const {
        std::vector<SdkCall> events;
        for (const SdkCall& call :
             runtime.GetServices().Get<Engine::AnalyticsSdk>().GetLog().GetCalls()) {
            // Leaves out the "init" call that making a handler can add to the same log.
            if (call.call == "app_event") {
                events.push_back(call);
            }
        }
        return events;
    }
    static SdkCall LevelEvent(std::string name, int level) {
        // The level goes in twice: as the event's float value and as an integer parameter.
        return {"app_event", std::move(name), static_cast<float>(level), {{"level", level}}};
    }

    Engine::Runtime runtime;
    // Initialised from runtime, so it has to be declared after it.
    Engine::Scene& scene = runtime.OpenEmptyScene();
};

using Report = std::function<void(AnalyticsHandler&, int)>;
// The four reports are wrapped in one type so that a table of cases can hold them side by side.
const Report levelStart = [](AnalyticsHandler& h, int i) { h.LevelStart(i); };
const Report levelFinish = [](AnalyticsHandler& h, int i) { h.LevelFinish(i); };
const Report restart = [](AnalyticsHandler& h, int i) { h.Restart(i); };
const Report levelFail = [](AnalyticsHandler& h, int i) { h.LevelFail(i); };

}  // namespace

TEST_F(AnalyticsHandlerTest, SendsEachLevelEventWithTheLevelAsValueAndParameter) {
    struct Case {
        Report report;
        int level;
        const char* event;
    };
    const Case cases[] = {{levelStart, 1, "level_start"},
                          {levelFinish, 3, "level_finish"},
                          {restart, 7, "level_restart"},
                          {levelFail, 12, "level_fail"}};
    AnalyticsHandler& handler = MakeHandler();
    std::vector<SdkCall> expected;
    for (const Case& c : cases) {
        c.report(handler, c.level);
        expected.push_back(LevelEvent(c.event, c.level));
    }
    // Comparing the whole list also catches extra events and a wrong order.
    EXPECT_EQ(GetAppEvents(), expected);
}

TEST_F(AnalyticsHandlerTest, ReportsAFailureOncePerAttempt) {
    // Each of these three calls opens the way for another failure to be reported, even for the
    // same level.
    const Report newAttempts[] = {restart, levelStart, levelFinish};
    for (const Report& newAttempt : newAttempts) {
        runtime.GetServices().Get<Engine::AnalyticsSdk>().Reset();
        AnalyticsHandler& handler = MakeHandler();
        handler.LevelFail(5);
        handler.LevelFail(5);
        newAttempt(handler, 5);
        handler.LevelFail(5);
        const std::vector<SdkCall> events = GetAppEvents();
        // Four calls give three events, because the repeated failure is dropped: failure, new
        // attempt, failure. Index 1 holds the event of the new attempt, which differs from pass to
        // pass.
        ASSERT_EQ(events.size(), 3u);
        EXPECT_EQ(events[0], LevelEvent("level_fail", 5));
        EXPECT_EQ(events[2], LevelEvent("level_fail", 5));
    }
}

TEST_F(AnalyticsHandlerTest, SendsCustomEventsAsSpentCreditsWithTheIdAsParam) {
    MakeHandler().CustomEvent("extra_slot");
    EXPECT_EQ(GetAppEvents(), (std::vector<SdkCall>{{"app_event",
                                                     std::string(AnalyticsSdk::SpentCreditsEvent),
                                                     1.0f,
                                                     {{"param", "extra_slot"}}}}));
    EXPECT_EQ(AnalyticsSdk::SpentCreditsEvent, "spent_credits");
}

TEST_F(AnalyticsHandlerTest, InitialisesTheSdkOnlyWhileItIsNotInitialised) {
    MakeHandler();
    MakeHandler();
    const auto& calls = runtime.GetServices().Get<Engine::AnalyticsSdk>().GetLog().GetCalls();
    // Two handlers lead to one "init", as the second finds the SDK initialised already. No step is
    // run, so this happens while the component is being added.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(
        calls[0],
        (SdkCall{
            "init", "", std::nullopt, {{"on_init_complete", 0}, {"on_visibility_change", 0}}}));
}

TEST_F(AnalyticsHandlerTest, ReportsAlreadyOnAnObjectThatNeverWasActive) {
    Engine::GameObject& system = scene.CreateObject("System");
    system.SetActive(false);
    // The object is inactive before the component is added, so reporting must not depend on work
    // done when the object becomes active.
    system.AddComponent<AnalyticsHandler>().LevelStart(2);
    EXPECT_EQ(GetAppEvents(), (std::vector<SdkCall>{LevelEvent("level_start", 2)}));
}
