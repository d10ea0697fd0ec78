/*
 * Drives coroutines owned by a behaviour frame by frame and checks when they resume and what ends
 * them. The routines of `Owner` leave their progress in `steps`, which the tests compare after
 * stepping the runtime by a fixed `kDt`. A routine can end by finishing, by its handle, by its
 * owner being deactivated or destroyed, by a scene change or by an exception.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

using Engine::NextFrame;
using Engine::Routine;
using Engine::Runtime;
using Engine::Scene;
using Engine::WaitForSeconds;

namespace {
constexpr float kDt = 1.0f / 60.0f;

struct Owner : Engine::Behaviour {
    std::vector<std::string> steps;
    // Stays 0 until the wait in `Waits` is over.
    std::uint64_t resumedAtFrame = 0;

    Routine Waits(float seconds) {
        steps.push_back("first");
        co_await WaitForSeconds{seconds};
        resumedAtFrame = GetServices().GetClock().GetFrameCount();
        steps.push_back("second");
    }
    Routine Frames() {
        steps.push_back("f0");
        co_await NextFrame{};
        steps.push_back("f1");
        co_await NextFrame{};
        steps.push_back("f2");
    }
    Routine Fails() {
        // Waiting first makes the exception come out of a later frame instead of out of the
        // StartRoutine call.
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }
};

// The members are initialised in the order they are declared, each from the one before, so they
// cannot be reordered.
struct RoutineTest : ::testing::Test {
    Runtime rt;
    Scene& scene = rt.OpenEmptyScene();
    Engine::GameObject& object = scene.CreateObject("Owner");
    Owner& owner = object.AddComponent<Owner>();
};
}  // namespace

TEST_F(RoutineTest, FirstStepRunsInsideTheStartingCall) {
    owner.StartRoutine(owner.Waits(1.0f));
    EXPECT_EQ(owner.steps, (std::vector<std::string>{"first"}));
}

TEST_F(RoutineTest, WaitsResumeInTheFirstLaterFrameInWhichTheTimeHasPassed) {
    struct Case {
        float seconds;
        std::uint64_t frame;  // frames counted from the frame in which the routine started
    };
    // At 60 frames a second, 0.5 s is 30 frames, and 1.01 s is 60.6, so it resumes in frame 61. A
    // wait of zero still gives up the current frame and resumes in the next.
    const Case cases[] = {{0.0f, 1}, {kDt, 1}, {0.5f, 30}, {1.0f, 60}, {1.01f, 61}};
    for (const Case& c : cases) {
        Runtime local;
        Owner& o = local.OpenEmptyScene().CreateObject("O").AddComponent<Owner>();
        // Starting after a few frames shows that the wait is counted from the start of the
        // routine, not of the runtime.
        local.RunFrames(3, kDt);
        std::uint64_t startFrame = local.GetClock().frameCount;
        o.StartRoutine(o.Waits(c.seconds));
        // 100 frames outlast the longest case, 61. Were a routine never resumed, `resumedAtFrame`
        // would still be 0 and the unsigned difference would wrap to a huge number, failing the
        // check.
        local.RunFrames(100, kDt);
        EXPECT_EQ(o.resumedAtFrame - startFrame, c.frame) << c.seconds << " s";
    }
}

TEST_F(RoutineTest, FrameWaitsResumeOncePerFrame) {
    owner.StartRoutine(owner.Frames());
    rt.Step(kDt);
    // "f0" was written by the starting call, so one step brings the count to two.
    EXPECT_EQ(owner.steps.size(), 2u);
    rt.Step(kDt);
    EXPECT_EQ(owner.steps.size(), 3u);
}

TEST_F(RoutineTest, StoppingThroughTheHandleEndsItAndStoppingAgainDoesNothing) {
    Engine::RoutineHandle h = owner.StartRoutine(owner.Waits(0.1f));
    EXPECT_TRUE(h.IsRunning());
    h.Stop();
    EXPECT_FALSE(h.IsRunning());
    // 20 frames are a third of a second, well past the 0.1 s wait, so a routine still alive would
    // have added "second".
    rt.RunFrames(20, kDt);
    EXPECT_EQ(owner.steps, (std::vector<std::string>{"first"}));
    h.Stop();
    // A handle that never had a routine must accept Stop too.
    Engine::RoutineHandle().Stop();

    Engine::RoutineHandle done = owner.StartRoutine(owner.Waits(0.0f));
    rt.Step(kDt);
    EXPECT_FALSE(done.IsRunning());
    done.Stop();
}

TEST_F(RoutineTest, DeactivatingTheOwnerStopsItsRoutinesForGood) {
    Engine::RoutineHandle h = owner.StartRoutine(owner.Waits(0.1f));
    object.SetActive(false);
    // The owner is active again before any frame runs, so a routine that was merely paused would
    // go on and add a second step.
    object.SetActive(true);
    rt.RunFrames(20, kDt);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(owner.steps.size(), 1u);
}

TEST_F(RoutineTest, DestroyingTheOwnerOrUnloadingTheSceneEndsRoutines) {
    Engine::RoutineHandle h = owner.StartRoutine(owner.Waits(0.1f));
    scene.Destroy(object);
    // `object` and `owner` are not used from here on, as frames now pass after the Destroy; the
    // handle can still be asked.
    rt.RunFrames(20, kDt);
    EXPECT_FALSE(h.IsRunning());

    Runtime other;
    other.SetBuildList(
        {{"A", [](Scene& s) { s.CreateObject("O").AddComponent<Owner>(); }}, {"B", nullptr}});
    other.OpenScene(0);
    Owner* o = other.GetActiveScene().FindObjectOfType<Owner>();
    o->StartRoutine(o->Waits(0.1f));
    other.LoadScene(1);
    other.Step(kDt);
    EXPECT_EQ(other.GetActiveScene().GetRoutines().GetCount(), 0u);
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEnds) {
    Engine::Log::SetConsoleEnabled(false);
    Engine::LogCapture log;
    Engine::RoutineHandle h = owner.StartRoutine(owner.Fails());
    // The first frame resumes the routine into its throw, which must not escape from RunFrames.
    rt.RunFrames(2, kDt);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "boom"));
}

TEST_F(RoutineTest, AnInactiveObjectCannotStartARoutine) {
    Engine::Log::SetConsoleEnabled(false);
    Engine::LogCapture log;
    object.SetActive(false);
    Engine::RoutineHandle h = owner.StartRoutine(owner.Waits(0.0f));
    rt.RunFrames(3, kDt);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(owner.steps.empty());
    // One refused start gives exactly one error, not one for each frame run.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

TEST_F(RoutineTest, ARoutineStoppedWhileAnotherItStartedIsRunningEndsSafely) {
    struct Nested : Engine::Behaviour {
        Engine::RoutineHandle outer;
        int outerSteps = 0;
        Routine Inner() {
            GetGameObject().SetActive(false);  // stops the outer routine while it is on the stack
            co_await NextFrame{};
        }
        Routine Outer() {
            ++outerSteps;
            // Inner runs up to its first wait inside this call and deactivates the object, which
            // stops Outer too. Outer must still return here and count to 2; its frame can go only
            // once it is suspended.
            StartRoutine(Inner());
            ++outerSteps;
            co_await NextFrame{};
            ++outerSteps;
        }
    };
    auto& n = object.AddComponent<Nested>();
    // `outer` gets its handle after the first step has returned, when the routine is already
    // stopped.
    n.outer = n.StartRoutine(n.Outer());
    EXPECT_EQ(n.outerSteps, 2) << "the step in progress completes";
    object.SetActive(true);
    EXPECT_FALSE(n.outer.IsRunning());
    // A routine wrongly kept alive would reach its third increment in these frames.
    rt.RunFrames(3, kDt);
    EXPECT_EQ(n.outerSteps, 2);
}
