/*
 * Plays scripted pointer, wheel and key events through a headless runtime and checks what the
 * input state reports frame by frame. The fixture tests queue events on the script by frame number
 * or game time, then call Step, which runs one frame of 1/60 s and delivers the events due in it.
 * Frames count from 1, so an event queued for frame 2 is seen after the second Step. Flags such as
 * pressed, released and key down hold for one frame, which is why the number of steps before a
 * check matters.
 */
#include "engine/input/Input.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "InputFixture.h"

using Engine::Input;
using Engine::KeyCode;
using Engine::TouchPhase;

namespace {

// What the primary pointer reads in one frame.
struct Pointer {
    bool held, pressed, released;
    // One comparison covers all three flags, so a frame with the right hold state but a stray
    // press or release still fails.
    friend bool operator==(const Pointer&, const Pointer&) = default;
};

Pointer ReadPointer(const Engine::InputState& input) {
    return {input.GetMouseButton(0), input.GetMouseButtonDown(0), input.GetMouseButtonUp(0)};
}

}  // namespace

class InputTest : public InputFixture {};

TEST_F(InputTest, ScriptedPointerIsPressedHeldAndReleasedOnItsFrames) {
    script.PointerDown({10, 20}, When::Frame(2));
    script.PointerUp({10, 20}, When::Frame(4));
    script.PointerDown({30, 40}, When::Frame(6));  // a click within one frame
    script.PointerUp({30, 40}, When::Frame(6));
    // Entry i describes frame i + 1: the press at frame 2 reads held and pressed, frame 3 held
    // alone, frame 4 released alone. The click inside frame 6 reads pressed and released together
    // but not held, because the button is up again once the frame's events are applied.
    const Pointer expected[] = {
        {false, false, false}, {true, true, false}, {true, false, false},  {false, false, true},
        {false, false, false}, {false, true, true}, {false, false, false},
    };
    for (const Pointer& frame : expected) {
        Step();
        EXPECT_EQ(ReadPointer(GetInput()), frame) << "frame " << runtime.GetClock().frameCount;
    }
    EXPECT_EQ(GetInput().GetMousePosition(), glm::vec2(30, 40));
    // No platform was set here, and the pointer then acts as a mouse that makes no touch.
    EXPECT_EQ(GetInput().GetTouchCount(), 0);
    EXPECT_EQ(script.GetPendingCount(), 0u);
}

TEST_F(InputTest, EventsAtAGameTimeArriveInTheFirstFrameThatReachesIt) {
    script.PointerDown({0, 0}, When::Time(0.05));  // the third frame: 3/60 s
    script.KeyDown(KeyCode::Space, When::Time(0.0));
    Step();
    EXPECT_TRUE(GetInput().GetKeyDown("space"));
    EXPECT_FALSE(GetInput().GetMouseButtonDown(0));
    Step();
    // After two frames the game time is 2/60, about 0.033 s, still short of 0.05.
    EXPECT_FALSE(GetInput().GetMouseButtonDown(0));
    Step();
    EXPECT_TRUE(GetInput().GetMouseButtonDown(0));
}

TEST_F(InputTest, OnAPhoneAPressIsOneTouchThatBeginsMovesRestsAndEnds) {
    runtime.GetServices().GetScreen().SetPlatform(Engine::PlatformKind::Phone);
    script.PointerDown({100, 200}, When::Frame(1));
    script.PointerMove({130, 210}, When::Frame(2));
    script.PointerUp({130, 210}, When::Frame(4));
    struct Frame {
        TouchPhase phase;
        glm::vec2 position, delta;
        Pointer mouse;
    };
    // The pointer moves only in frame 2, by 130 - 100 = 30 and 210 - 200 = 10. Frame 3 has no
    // event, so the finger still down reads Stationary, and the Ended frame keeps the touch at its
    // last position.
    const Frame expected[] = {
        {TouchPhase::Began, {100, 200}, {0, 0}, {true, true, false}},
        {TouchPhase::Moved, {130, 210}, {30, 10}, {true, false, false}},
        {TouchPhase::Stationary, {130, 210}, {0, 0}, {true, false, false}},
        {TouchPhase::Ended, {130, 210}, {0, 0}, {false, false, true}},
    };
    for (const Frame& f : expected) {
        Step();
        const auto frame = runtime.GetClock().frameCount;
        // Asserted and not just expected, because GetTouch throws for an index without a touch, as
        // the end of this test checks.
        ASSERT_EQ(GetInput().GetTouchCount(), 1) << "frame " << frame;
        const Engine::Touch touch = GetInput().GetTouch(0);
        EXPECT_EQ(touch.fingerId, 0);
        EXPECT_EQ(touch.phase, f.phase) << "frame " << frame;
        EXPECT_EQ(touch.position, f.position) << "frame " << frame;
        EXPECT_EQ(touch.deltaPosition, f.delta) << "frame " << frame;
        EXPECT_EQ(ReadPointer(GetInput()), f.mouse) << "frame " << frame;
        EXPECT_EQ(GetInput().GetMousePosition(), f.position) << "frame " << frame;
    }
    // The ended touch is reported for one frame; the next has neither a touch nor a mouse flag.
    Step();
    EXPECT_EQ(GetInput().GetTouchCount(), 0);
    EXPECT_EQ(ReadPointer(GetInput()), (Pointer{false, false, false}));
    EXPECT_THROW((void)GetInput().GetTouch(0), std::out_of_range);
}

TEST_F(InputTest, OnAPhoneATapWithinOneFrameStillBeginsBeforeItEnds) {
    runtime.GetServices().GetScreen().SetPlatform(Engine::PlatformKind::Phone);
    script.Tap({50, 50}, 1);
    script.PointerDown({60, 60}, When::Frame(3));
    script.PointerUp({60, 60}, When::Frame(3));
    // The tap fills frames 1 and 2. The second press and release share frame 3, but a touch has
    // one phase per frame, so the release is held back and Ended shows in frame 4.
    const TouchPhase expected[] = {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began,
                                   TouchPhase::Ended};
    for (TouchPhase phase : expected) {
        Step();
        ASSERT_EQ(GetInput().GetTouchCount(), 1) << "frame " << runtime.GetClock().frameCount;
        EXPECT_EQ(GetInput().GetTouch(0).phase, phase) << "frame " << runtime.GetClock().frameCount;
        EXPECT_EQ(GetInput().GetMouseButtonDown(0), phase == TouchPhase::Began);
        EXPECT_EQ(GetInput().GetMouseButtonUp(0), phase == TouchPhase::Ended);
    }
}

TEST_F(InputTest, MouseXReflectsThisFramesPointerMotion) {
    struct Case {
        Engine::PlatformKind platform;
        bool pressed;
    };
    const Case cases[] = {{Engine::PlatformKind::Desktop, false},
                          {Engine::PlatformKind::Phone, true}};
    for (const Case& c : cases) {
        runtime.GetServices().GetScreen().SetPlatform(c.platform);
        // Both cases share the runtime and its frame count runs on, so events are placed relative
        // to the next frame: the first case starts at 1, the second at 5 after four steps.
        const auto first = runtime.GetClock().frameCount + 1;
        if (c.pressed) {
            script.PointerDown({100, 100}, When::Frame(first));
        } else {
            script.PointerMove({100, 100}, When::Frame(first));
        }
        script.PointerMove({110, 100}, When::Frame(first + 1));
        // Moves within one frame add up: x goes from 100 over 110 to 130 and y from 100 to 95,
        // which at 0.1 per pixel gives 3.0 and -0.5.
        script.PointerMove({130, 95}, When::Frame(first + 1));
        script.PointerUp({130, 95}, When::Frame(first + 3));
        Step();
        Step();
        EXPECT_FLOAT_EQ(GetInput().GetAxis("Mouse X"), 3.0f);  // 30 pixels
        EXPECT_FLOAT_EQ(GetInput().GetAxis("Mouse Y"), -0.5f);
        Step();
        EXPECT_FLOAT_EQ(GetInput().GetAxis("Mouse X"), 0.0f);
        // Lets the release at first + 3 arrive, so the next case begins with no event of this one
        // still queued.
        Step();
    }
    EXPECT_THROW((void)GetInput().GetAxis("Mouse Z"), std::invalid_argument);
}

TEST_F(InputTest, ScrollWheelAndKeysReadForTheirFrames) {
    script.Wheel(1.0f, When::Frame(1));
    // Wheel steps within one frame add up too: 1 + 2 = 3, read at 0.1 per step as 0.3.
    script.Wheel(2.0f, When::Frame(1));
    script.KeyDown(KeyCode::LeftShift, When::Frame(1));
    script.KeyUp(KeyCode::LeftShift, When::Frame(3));
    Step();
    EXPECT_FLOAT_EQ(GetInput().GetAxis("Mouse ScrollWheel"), 0.3f);
    EXPECT_TRUE(GetInput().GetKeyDown(KeyCode::LeftShift));
    // Key names match without regard to case; the same key is asked for in lower case below.
    EXPECT_TRUE(GetInput().GetKey("Left Shift"));
    EXPECT_FALSE(GetInput().GetKey(KeyCode::RightShift));
    Step();
    EXPECT_FLOAT_EQ(GetInput().GetAxis("Mouse ScrollWheel"), 0.0f);
    EXPECT_TRUE(GetInput().GetKey("left shift"));
    EXPECT_FALSE(GetInput().GetKeyDown("left shift"));
    Step();
    EXPECT_FALSE(GetInput().GetKey(KeyCode::LeftShift));
    EXPECT_TRUE(GetInput().GetKeyUp("left shift"));
    EXPECT_THROW((void)GetInput().GetKey("hyperspace"), std::invalid_argument);
}

TEST(KeyCode, EveryKeyIsFoundByItsName) {
    // The round trip also catches two keys that share a name, since the lookup can return only one
    // of them.
    for (std::size_t i = 1; i < Engine::kKeyCodeCount; ++i) {
        const auto key = static_cast<KeyCode>(i);
        EXPECT_EQ(Engine::KeyFromName(Engine::KeyName(key)), key) << Engine::KeyName(key);
    }
    EXPECT_EQ(Engine::KeyName(KeyCode::UpArrow), "up");
    EXPECT_EQ(Engine::KeyFromName("F12"), KeyCode::F12);
    EXPECT_EQ(Engine::KeyFromName("none"), std::nullopt);
}

TEST_F(InputTest, APinchIsTwoFingersMovingApartOrTogether) {
    // The fingers start 200 apart in frame 1, close to 100 over the next two frames and lift in
    // frame 4.
    script.Pinch({500, 500}, 200, 100, 1, 2);
    auto spread = [this] {
        return glm::distance(GetInput().GetTouch(0).position, GetInput().GetTouch(1).position);
    };
    const float expected[] = {200, 150, 100};
    const TouchPhase phases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        Step();
        ASSERT_EQ(GetInput().GetTouchCount(), 2);
        EXPECT_FLOAT_EQ(spread(), expected[i]);
        EXPECT_EQ(GetInput().GetTouch(0).phase, phases[i]);
        EXPECT_EQ(GetInput().GetTouch(1).phase, phases[i]);
    }
    // The gap shrank by 50 in the last move and each finger covers half of it, so finger 1 moves
    // 25 towards the other.
    EXPECT_FLOAT_EQ(GetInput().GetTouch(1).deltaPosition.x, -25.0f);
    Step();
    EXPECT_EQ(GetInput().GetTouch(0).phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(GetInput().GetTouchCount(), 0);
}
