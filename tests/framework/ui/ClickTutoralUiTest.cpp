/*
 * Runs the click overlay in a small scene and checks when its view and animated pointer appear.
 * Starting shows the view at once and the pointer after half a second; stopping hides both and
 * cancels a pending start. Tests reach the overlay either by calling Show or by firing signals
 * through a Sender on the scene's bus. Time moves only through Step at 60 frames a second, so the
 * half second is counted as 30 frames. Each test steps once first, which lets the overlay hide
 * what was left active.
 */
#include "framework/ui/ClickTutoralUi.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/di/MonoDI.h"
#include "framework/runtime_utils/WaitSystem.h"
#include "framework/signal/SignalBus.h"

using Template::Scripts::UI::Tutorial::ClickTutoralUi;
using ClickTutorialSignal = ClickTutoralUi::ClickTutorialSignal;
using ClickTutorialAnchorPositionSignal = ClickTutoralUi::ClickTutorialAnchorPositionSignal;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Fires records on the scene's bus, as the code that drives the overlay would.
class Sender : public Template::Scripts::DI::InjectedMono {
public:
    template <class T>
    void Fire(const T& record) {
        _signalBus->Fire(record);
    }
};

// A level scene with the overlay on a canvas: the pointer view, and the animated pointer on an
// object of its own, both left active as they were made.
class ClickTutorialScene : public ::testing::Test {
protected:
    ClickTutorialScene() {
        Engine::Scene::BuildScope build(scene);
        Engine::GameObject& system = scene.CreateObject("System");
        system.AddComponent<Template::Scripts::DI::MonoDI>();
        system.AddComponent<Template::Scripts::RuntimeUtils::WaitSystem>();
        sender = &scene.CreateObject("Sender").AddComponent<Sender>();
        Engine::GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        view = &scene.CreateObject("Pointer", &canvas.GetTransform());
        layout = &view->AddComponent<Engine::RectTransform>();
        view->AddComponent<Engine::Image>();
        pointer = &scene.CreateObject("Hand", &canvas.GetTransform());
        animator = &pointer->AddComponent<Engine::Animator>();
        // The overlay sits on an object outside the canvas, so hiding the view or the pointer does
        // not switch off the component that must show them again.
        overlay = &scene.CreateObject("ClickTutorial").AddComponent<ClickTutoralUi>();
        overlay->SetView(*layout);
        overlay->SetAnimator(*animator);
    }

    void Step(int frames = 1) { runtime.RunFrames(frames, kFrame); }
    // The pointer's object is active and its animation enabled.
    [[nodiscard]] bool IsAnimating() const {
        return pointer->IsActiveSelf() && animator->IsEnabled();
    }
    // Frames until the pointer animates, up to a limit; -1 when it never does.
    int FramesUntilAnimating(int limit = 120) {
        // The step comes before the check, so a result of 30 means the pointer animates after the
        // thirtieth frame, or 0.5 seconds. The default limit is 2 seconds.
        for (int frame = 1; frame <= limit; ++frame) {
            Step();
            if (IsAnimating()) {
                return frame;
            }
        }
        return -1;
    }

    // The runtime is built first because scene refers to what it opens. The pointers are filled by
    // the constructor's body.
    Engine::Runtime runtime;
    Engine::LogCapture log;
    Engine::Scene& scene = runtime.OpenEmptyScene("Level");
    Sender* sender = nullptr;
    Engine::GameObject* view = nullptr;
    Engine::RectTransform* layout = nullptr;
    Engine::GameObject* pointer = nullptr;
    Engine::Animator* animator = nullptr;
    ClickTutoralUi* overlay = nullptr;
};

}  // namespace

// Everything was made active, so the flags are false only because the overlay turned them off in
// the first frame.
TEST_F(ClickTutorialScene, IsHiddenFromTheFirstStartPass) {
    Step();
    EXPECT_FALSE(view->IsActiveSelf());
    EXPECT_FALSE(pointer->IsActiveSelf());
    EXPECT_FALSE(animator->IsEnabled());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

// The two halves of a start differ: the view is up before another frame runs, while the pointer's
// object and its animation both wait. Stopping takes effect at once for all three.
TEST_F(ClickTutorialScene, ShowsTheViewAtOnceAndAnimatesThePointerHalfASecondLater) {
    Step();
    overlay->Show(true);
    EXPECT_TRUE(view->IsActiveSelf());
    EXPECT_FALSE(pointer->IsActiveSelf());
    EXPECT_FALSE(animator->IsEnabled());
    EXPECT_EQ(FramesUntilAnimating(), 30);
    EXPECT_TRUE(view->IsActiveSelf());
    EXPECT_TRUE(animator->IsActiveAndEnabled());

    overlay->Show(false);
    EXPECT_FALSE(view->IsActiveSelf());
    EXPECT_FALSE(pointer->IsActiveSelf());
    EXPECT_FALSE(animator->IsEnabled());
}

// A start replaces the one before it. Had the first one stayed pending, the pointer would animate
// 12 frames after the second call instead of 30.
TEST_F(ClickTutorialScene, RepeatedStartsAnimateHalfASecondAfterTheLastOne) {
    Step();
    overlay->Show(true);
    Step(18);  // 0.3 s
    EXPECT_FALSE(pointer->IsActiveSelf());
    overlay->Show(true);
    EXPECT_EQ(FramesUntilAnimating(), 30);
}

TEST_F(ClickTutorialScene, AStopBeforeTheAnimationBeginsKeepsThePointerHidden) {
    Step();
    overlay->Show(true);
    Step(10);
    overlay->Show(false);
    EXPECT_FALSE(pointer->IsActiveSelf());
    EXPECT_FALSE(animator->IsEnabled());
    // Twenty frames of the wait were left, so watching for 60 goes well past the moment when the
    // pending start would have fired.
    EXPECT_EQ(FramesUntilAnimating(60), -1);
    EXPECT_FALSE(view->IsActiveSelf());
}

TEST_F(ClickTutorialScene, TheShowSignalStartsAndStopsThePointer) {
    Step();
    sender->Fire(ClickTutorialSignal{true});
    EXPECT_TRUE(view->IsActiveSelf());
    EXPECT_EQ(FramesUntilAnimating(), 30);
    sender->Fire(ClickTutorialSignal{false});
    EXPECT_FALSE(view->IsActiveSelf());
    EXPECT_FALSE(pointer->IsActiveSelf());
}

// The place is applied whichever way the flag points, so the view can be moved while hidden. The
// flag then starts or stops the pointer just like Show.
TEST_F(ClickTutorialScene, ThePositionSignalMovesTheViewAndShowsOrHidesIt) {
    Step();
    // Only x and y reach the anchored position; the 7 in z is dropped.
    sender->Fire(ClickTutorialAnchorPositionSignal{false, {120.0f, -40.0f, 7.0f}});
    EXPECT_EQ(layout->anchoredPosition, glm::vec2(120.0f, -40.0f));
    EXPECT_FALSE(view->IsActiveSelf());
    EXPECT_EQ(FramesUntilAnimating(60), -1);

    sender->Fire(ClickTutorialAnchorPositionSignal{true, {300.0f, 200.0f, 0.0f}});
    EXPECT_EQ(layout->anchoredPosition, glm::vec2(300.0f, 200.0f));
    EXPECT_TRUE(view->IsActiveSelf());
    EXPECT_EQ(FramesUntilAnimating(), 30);

    sender->Fire(ClickTutorialSignal{false});
    EXPECT_EQ(layout->anchoredPosition, glm::vec2(300.0f, 200.0f)) << "the place stays";
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}
