/*
 * Checks when delayed callbacks run and what stops them, with frames of a fixed length stepped by
 * hand. The fixture opens a level scene holding a wait system and a separate Caller, which serves
 * as the receiver of most calls. Callbacks made by Record append a label to the journal, so its
 * contents show which calls ran and in what order. The captured log shows which failures were
 * reported.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/runtime_utils/WaitSystem.h"

using Engine::LogLevel;
using Template::Scripts::RuntimeUtils::WaitSystem;
using Strings = std::vector<std::string>;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// Runs a piece of test code once, from inside a frame.
struct Caller : Engine::Behaviour {
    // Code placed here runs in the middle of a frame, which a test body between two steps cannot
    // do.
    std::function<void()> inLateUpdate;
    void LateUpdate() override {
        if (inLateUpdate) {
            // The member is emptied before the call, so the code runs once even if it throws, and
            // the function being run stays alive until it returns.
            std::exchange(inLateUpdate, nullptr)();
        }
    }
};

// A level scene with the wait system on its system object and a caller elsewhere.
struct WaitSystemTest : ::testing::Test {
    Engine::Runtime rt;
    Engine::LogCapture log;
    Strings journal;
    WaitSystem* waits = nullptr;
    Caller* caller = nullptr;

    WaitSystemTest() {
        // The builder runs again at every load and points waits and caller at the new scene's
        // components.
        rt.SetBuildList({{"Level", [this](Engine::Scene& s) {
                              waits = &s.CreateObject("System").AddComponent<WaitSystem>();
                              caller = &s.CreateObject("Caller").AddComponent<Caller>();
                          }}});
        rt.OpenScene(0);
        rt.Step(kDt);
    }
    WaitSystem::CallBack Record(const std::string& label) {
        // The label is copied because the callback runs long after Record has returned.
        return [this, label] { journal.push_back(label); };
    }
    // Frames stepped until the journal is no longer empty, up to a limit.
    int FramesUntilCalled(int limit = 200) {
        for (int frame = 1; frame <= limit; ++frame) {
            rt.Step(kDt);
            if (!journal.empty()) {
                return frame;
            }
        }
        return -1;
    }
};

}  // namespace

TEST_F(WaitSystemTest, CallbackRunsInTheFirstFrameInWhichItsDelayHasPassed) {
    struct Case {
        float seconds;
        int frame;
    };
    // The frame is the delay times 60, rounded up, and at least 1: 0.5 s gives 30, and 1.01 s is
    // 60.6 frames and gives 61.
    const Case cases[] = {{0.0f, 1}, {kDt, 1}, {0.5f, 30}, {1.0f, 60}, {1.01f, 61}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        journal.clear();
        waits->WaitRoutine(c.seconds, caller, Record("called"));
        EXPECT_TRUE(journal.empty()) << "never inside the scheduling call";
        EXPECT_EQ(FramesUntilCalled(), c.frame);
        // 70 frames are more than the longest wait of 61, so a callback that repeated at its own
        // interval would show up.
        rt.RunFrames(70, kDt);
        EXPECT_EQ(journal.size(), 1u) << "called once";
    }
}

TEST_F(WaitSystemTest, FrameVariantRunsInTheNextFrame) {
    waits->WaitFrameRoutine(caller, Record("called"));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(FramesUntilCalled(), 1);
}

TEST_F(WaitSystemTest, FailingCallbackLogsOneErrorAndOtherCallsStillRun) {
    waits->WaitRoutine(0.1f, caller, Record("first"));
    // The throwing call sits between two others due at the same time, so the test shows that
    // neither the earlier nor the later one is lost.
    waits->WaitRoutine(0.1f, caller, [] { throw std::runtime_error("no bricks left"); });
    waits->WaitRoutine(0.1f, caller, Record("third"));
    rt.RunSeconds(0.2, kDt);

    EXPECT_EQ(journal, (Strings{"first", "third"}));
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no bricks left"));
    // The error names the receiver's object as well as the exception text.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'Caller'"));
}

TEST_F(WaitSystemTest, CallWhoseReceiverIsGoneIsSkippedSilentlyAndAnAbsentCallbackFailsAlone) {
    Caller& leaving = rt.GetActiveScene().CreateObject("Leaving").AddComponent<Caller>();
    waits->WaitRoutine(0.1f, leaving, Record("leaving"));
    // A null receiver is treated like one that is gone: no call and no error.
    waits->WaitRoutine(0.1f, nullptr, Record("nobody"));
    waits->WaitRoutine(0.1f, caller, WaitSystem::CallBack{});
    waits->WaitRoutine(0.1f, caller, Record("kept"));
    // The receiver goes after scheduling but before the 0.1 s have passed.
    rt.GetActiveScene().Destroy(leaving.GetGameObject());
    rt.RunSeconds(0.2, kDt);

    EXPECT_EQ(journal, (Strings{"kept"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "only the absent callback is reported";
}

TEST_F(WaitSystemTest, CancellingBeforeTheCallPreventsItAndAfterwardsDoesNothing) {
    Engine::RoutineHandle cancelled = waits->WaitRoutine(0.5f, caller, Record("cancelled"));
    Engine::RoutineHandle done = waits->WaitRoutine(0.1f, caller, Record("done"));
    // 0.25 s lies between the two delays, so one call is finished and the other still pending when
    // both handles are stopped.
    rt.RunSeconds(0.25, kDt);
    EXPECT_TRUE(cancelled.IsRunning());
    cancelled.Stop();
    done.Stop();
    rt.RunSeconds(1.0, kDt);

    EXPECT_EQ(journal, (Strings{"done"}));
    EXPECT_FALSE(cancelled.IsRunning());
}

TEST_F(WaitSystemTest, PendingCallsEndWithTheSceneAndWithTheSystemObject) {
    struct Case {
        const char* name;
        std::function<void(WaitSystemTest&)> end;
    };
    const Case cases[] = {
        {"the scene is reloaded", [](WaitSystemTest& t) { t.rt.LoadScene(0); }},
        {"the system object is deactivated and activated again",
         [](WaitSystemTest& t) {
             t.waits->GetGameObject().SetActive(false);
             t.waits->GetGameObject().SetActive(true);
         }},
        {"the system object is destroyed",
         [](WaitSystemTest& t) { t.rt.GetActiveScene().Destroy(t.waits->GetGameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opening the scene anew also replaces waits and caller, which the previous case may have
        // destroyed.
        rt.OpenScene(0);
        journal.clear();
        // Scheduling and ending happen within one LateUpdate, so even the zero delay has had no
        // frame to run in. After a reload the new Caller holds no code, so nothing is scheduled
        // again.
        caller->inLateUpdate = [this, &c] {
            waits->WaitRoutine(0.0f, caller, Record("called"));
            waits->WaitFrameRoutine(caller, Record("called next frame"));
            c.end(*this);
        };
        rt.RunSeconds(1.0, kDt);
        EXPECT_TRUE(journal.empty());
    }
    // Ending pending calls is normal and leaves no line of any level in the log.
    EXPECT_TRUE(log.GetLines().empty());
}

TEST_F(WaitSystemTest, InactiveWaitSystemRefusesToScheduleAndSaysSo) {
    waits->GetGameObject().SetActive(false);
    const Engine::RoutineHandle handle = waits->WaitRoutine(0.0f, caller, Record("called"));
    // Activating the object again and waiting shows that the call was refused, not postponed.
    waits->GetGameObject().SetActive(true);
    rt.RunSeconds(0.5, kDt);

    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "inactive"));
}
