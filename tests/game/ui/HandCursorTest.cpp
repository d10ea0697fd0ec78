// The hand cursor for recordings: it follows the pointer, puts a spreading, fading ring under each
// tap, and hides while the space key is held.

#include "game/ui/HandCursor.h"

#include <gtest/gtest.h>

#include "app/drivers/ScriptedInputBackend.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UiPlacement.h"

namespace {

using Project::Scripts::UI::HandCursor;
using Project::Scripts::UI::UiPlacement;

class HandCursorTest : public ::testing::Test {
protected:
    // A power of two, so summed frame times carry no rounding error. The ring's 0.7 s is 22.4
    // frames, which makes it over on the 23rd.
    static constexpr float kFrame = 1.0f / 32.0f;

    HandCursorTest() {
        runtime.GetServices().GetScreen().SetSize(1080, 1920);
        runtime.AddSubsystem<Engine::TweenManager>();
        // Lives until the constructor ends, so the references set on HandCursor below are in place
        // before the scope closes.
        Engine::Scene::BuildScope build(scene);
        Engine::GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        cursor = &scene.CreateObject("Cursor", &canvas.GetTransform());
        cursor->AddComponent<Engine::RectTransform>().SetAnchoredRect({0.0f, 0.0f}, {0.0f, 0.0f},
                                                                      {90.0f, 110.0f});
        Engine::GameObject& ringObject = scene.CreateObject("Ring", &cursor->GetTransform());
        ringObject.AddComponent<Engine::RectTransform>();
        // This scale and the colour below are the start values that the tests expect the ring to
        // return to.
        ringObject.GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
        ring = &ringObject.AddComponent<Engine::Image>();
        ring->color = {1.0f, 0.9f, 0.3f, 1.0f};
        // Starts hidden, so a ring that is shown can only come from a tap.
        ringObject.SetActive(false);
        // Sits on an object of its own and not on the cursor, which it switches off and has to
        // switch on again.
        auto& handCursor = scene.CreateObject("Recorder").AddComponent<HandCursor>();
        handCursor.handCursor = *cursor;
        handCursor.ring = *ring;
    }

    void Step(int frames = 1) { runtime.RunFrames(frames, kFrame); }
    // Takes two frames, one for the press and one for the release, so the ring has already been
    // running when it returns. Frame counts in the tests have to include them.
    void Tap(glm::vec2 at) {
        script.PointerDown(at);
        Step();
        script.PointerUp(at);
        Step();
    }

    [[nodiscard]] bool RingShown() const { return ring->GetGameObject().IsActiveSelf(); }
    [[nodiscard]] glm::vec3 RingScale() const { return ring->GetTransform().GetLocalScale(); }

    Engine::Runtime runtime;
    // This and the input backend below are initialised before the constructor body, in the order
    // declared; both need runtime, which therefore stays above them.
    Engine::Scene& scene = runtime.OpenEmptyScene("Recording");
    Wallsmash::ScriptedInputBackend& script =
        runtime.AddSubsystem<Engine::Input>().UseBackend<Wallsmash::ScriptedInputBackend>();
    Engine::GameObject* cursor = nullptr;
    Engine::Image* ring = nullptr;
};

}  // namespace

TEST_F(HandCursorTest, TheHandFollowsThePointerEveryFrame) {
    for (const glm::vec2 at : {glm::vec2(300.0f, 400.0f), glm::vec2(812.5f, 1500.25f)}) {
        script.PointerMove(at);
        Step();
        // The comparison is exact; 812.5 and 1500.25 have exact float values, so rounding to whole
        // pixels would fail.
        EXPECT_EQ(*UiPlacement::GetScreenPointOf(*cursor), at);
    }
}

TEST_F(HandCursorTest, ATapSpreadsAFadingRingThatHidesAtItsStartWhenDone) {
    Tap({500.0f, 600.0f});
    EXPECT_TRUE(RingShown());
    Step(9);  // about 0.35 s into the ring's 0.7 s
    EXPECT_GT(RingScale().x, 0.5f);
    EXPECT_LT(RingScale().x, 1.5f);
    EXPECT_GT(ring->color.a, 0.1f);
    EXPECT_LT(ring->color.a, 1.0f);
    // Makes 24 frames with the tap and the 9 before, or 0.75 s, just past the ring's end.
    Step(13);
    EXPECT_FALSE(RingShown());
    EXPECT_EQ(RingScale(), glm::vec3(0.5f, 0.5f, 1.0f)) << "back at its start scale";
    EXPECT_EQ(ring->color, glm::vec4(1.0f, 0.9f, 0.3f, 1.0f)) << "at full alpha, its colour kept";
}

TEST_F(HandCursorTest, ASecondTapWithinTheRingsTimeStartsItAfresh) {
    Tap({500.0f, 600.0f});
    Step(11);
    const float spreadBefore = RingScale().x;
    Tap({520.0f, 640.0f});
    EXPECT_TRUE(RingShown());
    EXPECT_LT(RingScale().x, spreadBefore) << "from its start scale again";
    EXPECT_GT(ring->color.a, 0.7f) << "and from full alpha";
    // The first ring would be 27 frames old now, about 0.84 s and past its end, while the second
    // is at 14 frames, about 0.44 s. An end left over from the first would have hidden it.
    Step(12);
    EXPECT_TRUE(RingShown()) << "the first ring's end no longer hides it";
    // Brings the second ring to 24 frames, or 0.75 s, so it has run its own full time.
    Step(10);
    EXPECT_FALSE(RingShown());
    EXPECT_EQ(RingScale(), glm::vec3(0.5f, 0.5f, 1.0f));
}

TEST_F(HandCursorTest, HoldingTheSpaceKeyHidesTheHand) {
    script.KeyDown(Engine::KeyCode::Space);
    Step();
    EXPECT_FALSE(cursor->IsActiveSelf());
    // The key is still down and no new press is sent, so the hand must stay hidden for as long as
    // it is held.
    Step(10);
    EXPECT_FALSE(cursor->IsActiveSelf());
    script.KeyUp(Engine::KeyCode::Space);
    Step();
    EXPECT_TRUE(cursor->IsActiveSelf());
}
