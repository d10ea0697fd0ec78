/*
 * Plays scripted touches, mouse drags and wheel turns to a CameraMovement on a rig and measures
 * how the rig turns and tilts and where the camera object ends up. Gestures are queued for coming
 * frames and take effect only as Step runs those frames, so a test scripts first and steps
 * afterwards. Turning is eased, so the speed checks first run enough frames for it to settle and
 * then measure a single frame. Tests with a table either overwrite the state they depend on for
 * each row or build a fresh runtime.
 */
#include "game/camera/CameraMovement.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/drivers/ScriptedInputBackend.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

using Project::Scripts::CameraMovement;

namespace {

// At this step 60 frames make one second, which the tests about control switching on by itself
// count on.
constexpr float kFrame = 1.0f / 60.0f;
// The borders used by the tests follow from this size: 1000 / 2.5 = 400 px splits left from right,
// and 600 / 3 = 200 px splits low from high.
constexpr int kWidth = 1000;
constexpr int kHeight = 600;

// A positive angle swings forward from +z towards +x, so Yaw(90) is what GetHeading reports as 90.
[[nodiscard]] glm::quat Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}
// A positive angle points forward below the horizon, matching the sign of GetTilt.
[[nodiscard]] glm::quat Pitch(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0));
}

// A rig tilted 20 degrees down with the camera object beside it, on a 1000 x 600 screen with
// scripted input; control is on from the first frame unless a test says otherwise.
class CameraRig : public ::testing::Test {
protected:
    using When = Wallsmash::ScriptedInputBackend::When;

    // The starting tilt of 20 lies between the limits of 5 and 50 degrees, so neither limit
    // interferes at the start. Setting controlActivated spares the tests the first second, after
    // which control comes on by itself.
    CameraRig() {
        runtime.GetServices().GetScreen().SetSize(kWidth, kHeight);
        rig.GetTransform().SetRotation(Pitch(20.0f));
        camera.controlActivated = true;
        camera.cam = cameraObject;
    }

    void Step(int frames = 1) { runtime.RunFrames(frames, kFrame); }
    // Turn about the vertical axis, in degrees, positive to the right.
    [[nodiscard]] float GetHeading() const {
        // The result runs from -180 to 180, so a single frame that crosses 180 degrees would show
        // up in TurnOverOneFrame as a jump of about 360.
        const glm::vec3 f = rig.GetTransform().GetForward();
        return glm::degrees(std::atan2(f.x, f.z));
    }
    // Downward tilt in degrees.
    [[nodiscard]] float GetTilt() const {
        // The arcsine cannot tell a pitch of 360 from 0; both read as level.
        return glm::degrees(std::asin(-rig.GetTransform().GetForward().y));
    }
    // Heading change over the next frame.
    [[nodiscard]] float TurnOverOneFrame() {
        // Measuring advances the run by one frame, so two calls in a row give the turn of two
        // successive frames.
        const float before = GetHeading();
        Step();
        return GetHeading() - before;
    }
    // One finger down at `at`, then moving by `delta` every frame for `frames` frames.
    void FingerDrag(glm::vec2 at, glm::vec2 delta, int frames) {
        // Counting from the current frame lets a test start a drag at any point. Called before the
        // first frame with 200 moves, it puts the finger down on frame 1 and moves it on frames 2
        // to 201. The finger stays down until the test lifts it.
        const std::uint64_t first = runtime.GetClock().frameCount + 1;
        script.TouchDown(0, at, When::Frame(first));
        for (int i = 1; i <= frames; ++i) {
            script.TouchMove(0, at + delta * static_cast<float>(i), When::Frame(first + i));
        }
    }
    // The mouse held at `at`, then moving by `delta` every frame for `frames` frames.
    void MouseDrag(glm::vec2 at, glm::vec2 delta, int frames) {
        const std::uint64_t first = runtime.GetClock().frameCount + 1;
        script.PointerMove(at, When::Frame(first));
        script.PointerDown(at, When::Frame(first));
        for (int i = 1; i <= frames; ++i) {
            // Each position is worked out from the start point, so rounding does not add up over a
            // long drag. The button stays pressed until the test calls PointerUp.
            script.PointerMove(at + delta * static_cast<float>(i), When::Frame(first + i));
        }
    }

    // Must stay the first member: the references below are initialised from it in the order of
    // declaration, and it has to outlive them.
    Engine::Runtime runtime;
    Engine::Scene& scene = runtime.OpenEmptyScene("Level");
    Wallsmash::ScriptedInputBackend& script =
        runtime.AddSubsystem<Engine::Input>().UseBackend<Wallsmash::ScriptedInputBackend>();
    Engine::GameObject& rig = scene.CreateObject("Rig");
    // Created without a parent. CameraMovement attaches it to the rig while it runs in main mode,
    // and some tests check the parent for that.
    Engine::GameObject& cameraObject = scene.CreateObject("Camera");
    CameraMovement& camera = rig.AddComponent<CameraMovement>();

private:
};

}  // namespace

TEST_F(CameraRig, OnAPhoneOnlyADragOnTheRightThreeFifthsTurnsTheView) {
    runtime.GetServices().GetScreen().SetPlatform(Engine::PlatformKind::Phone);
    FingerDrag({10, 300}, {3, 0}, 200);  // left of 1000 / 2.5 for the first 130 frames
    // After 100 frames the finger has made 99 moves and is at 10 + 99 × 3 = 307, still left of
    // 400.
    Step(100);
    EXPECT_NEAR(GetHeading(), 0.0f, 1e-3f);
    script.TouchUp(0, {1500, 300});
    Step(5);

    FingerDrag({500, 300}, {6, 0}, 200);
    // The first drag has moves queued up to frame 201. These steps bring the run to frame 225, so
    // the frame measured next has moves from the second drag alone.
    Step(120);
    // Caught up: 2 × (6 / 20 / 0.6) degrees a frame.
    EXPECT_NEAR(TurnOverOneFrame(), 1.0f, 1e-3f);
    EXPECT_NEAR(GetTilt(), 20.0f, 1e-3f) << "only a selected part feeds the tilt";
}

TEST_F(CameraRig, KeepsTurningAfterTheFingerLiftsWhileTheTurnEasesOut) {
    runtime.GetServices().GetScreen().SetPlatform(Engine::PlatformKind::Phone);
    FingerDrag({800, 300}, {6, 0}, 100);
    // One frame for the touch and 100 for the moves, so the finger lifts straight after its last
    // move, while the turn is still at speed.
    Step(101);
    script.TouchUp(0, {1400, 300});
    Step(2);  // the lifting frame still holds the ended touch
    const float first = TurnOverOneFrame();
    const float second = TurnOverOneFrame();
    EXPECT_GT(first, 0.0f);
    // The ratio shows the rule of the easing whatever the speed was: each frame keeps nine tenths
    // of the turn before it.
    EXPECT_NEAR(second / first, 0.9f, 1e-3f);
    Step(300);
    EXPECT_NEAR(TurnOverOneFrame(), 0.0f, 1e-4f);
}

TEST_F(CameraRig, DraggingTheMouseTurnsTheViewAnywhereOnADesktop) {
    MouseDrag({100, 100}, {6, 0}, 200);  // "Mouse X" reads 0.6 a frame
    Step(120);
    // Twice the turn that the same 6 px a frame gives on a phone. The drag starts at x = 100,
    // where a phone would ignore it.
    EXPECT_NEAR(TurnOverOneFrame(), 2.0f, 1e-3f);
    script.PointerUp({2000, 100});
    Step(300);
    EXPECT_NEAR(TurnOverOneFrame(), 0.0f, 1e-4f);
}

TEST_F(CameraRig, ModeSwitchesChooseWhereADragTurnsTheView) {
    // The setters are plain function pointers, which works because the lambdas below capture
    // nothing.
    struct Case {
        const char* name;
        bool phone;
        void (*set)(CameraMovement&);
        glm::vec2 at;
        float turnPerFrame;  // once the easing has caught up, for a drag of 6 px a frame
    };
    auto none = [](CameraMovement&) {};
    auto part = [](CameraMovement& c) { c.Part_Selected = true; };
    auto wrench = [](CameraMovement& c) { c.Wrench_Tool_Mode = true; };
    auto grip = [](CameraMovement& c) { c.grip_mode = true; };
    auto smoke = [](CameraMovement& c) { c.Paint_Smoke_Mode = true; };
    auto smokeAndPaint = [](CameraMovement& c) { c.Paint_Smoke_Mode = c.Paint_Tool_Mode = true; };
    // Starts at x = 10 and 450 lie on either side of 400, and y = 150 and 250 on either side of
    // 200. A turn of 0 means the drag is refused there. On a phone the turn is 1.0 a frame in the
    // grip row but 0.6 with a part selected or with smoke alone.
    const Case cases[] = {
        {"desktop, no switch, left side", false, none, {10, 100}, 2.0f},
        {"desktop, part selected, low", false, part, {500, 150}, 0.0f},
        {"desktop, part selected, high", false, part, {10, 250}, 2.0f},
        {"desktop, wrench, left", false, wrench, {10, 500}, 0.0f},
        {"desktop, wrench, right", false, wrench, {450, 500}, 2.0f},
        {"desktop, smoke, left", false, smoke, {10, 500}, 0.0f},
        {"phone, part selected, low", true, part, {500, 150}, 0.0f},
        {"phone, part selected, high", true, part, {10, 250}, 0.6f},
        {"phone, grip, left", true, grip, {10, 300}, 0.0f},
        {"phone, grip, right", true, grip, {450, 300}, 1.0f},
        {"phone, smoke, anywhere", true, smoke, {10, 300}, 0.6f},
        {"phone, smoke with paint, left", true, smokeAndPaint, {10, 300}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A run of its own, on the same screen as the fixture's.
        Engine::RuntimeSettings screen;
        screen.screenWidth = kWidth;
        screen.screenHeight = kHeight;
        // Hides the fixture's runtime on purpose: the easing starts from rest and frames count
        // from 1 again, which the fixed frame numbers below need.
        Engine::Runtime runtime(screen);
        Engine::Scene& s = runtime.OpenEmptyScene("Level");
        auto& input =
            runtime.AddSubsystem<Engine::Input>().UseBackend<Wallsmash::ScriptedInputBackend>();
        runtime.GetServices().GetScreen().SetPlatform(c.phone ? Engine::PlatformKind::Phone
                                                              : Engine::PlatformKind::Desktop);
        Engine::GameObject& r = s.CreateObject("Rig");
        r.GetTransform().SetRotation(Pitch(20.0f));
        auto& movement = r.AddComponent<CameraMovement>();
        movement.controlActivated = true;
        c.set(movement);
        if (c.phone) {
            input.TouchDown(0, c.at, When::Frame(1));
        } else {
            input.PointerMove(c.at, When::Frame(1));
            input.PointerDown(c.at, When::Frame(1));
        }
        // 63 frames of 6 px keep a drag that starts at x = 10 left of 1000 / 2.5.
        for (int i = 1; i <= 70; ++i) {
            const glm::vec2 to = c.at + glm::vec2(6.0f * static_cast<float>(i), 0.0f);
            if (c.phone) {
                input.TouchMove(0, to, When::Frame(1 + i));
            } else {
                input.PointerMove(to, When::Frame(1 + i));
            }
        }
        // The frame measured after these 62 is frame 63, which carries move 62 and puts a drag
        // from x = 10 at 382, still left of 400. Moves are queued up to frame 71, so the drag is
        // still going on when it is measured.
        runtime.RunFrames(62, kFrame);
        const float before = glm::degrees(
            std::atan2(r.GetTransform().GetForward().x, r.GetTransform().GetForward().z));
        runtime.Step(kFrame);
        const float after = glm::degrees(
            std::atan2(r.GetTransform().GetForward().x, r.GetTransform().GetForward().z));
        EXPECT_NEAR(after - before, c.turnPerFrame, 1e-3f);
    }
}

TEST_F(CameraRig, ASelectedPartTiltsTheViewOnAPhoneWithinItsLimits) {
    runtime.GetServices().GetScreen().SetPlatform(Engine::PlatformKind::Phone);
    camera.Part_Selected = true;
    // Starts at y = 300, above the 200 px border, because a drag that starts low does not turn the
    // view with a part selected.
    FingerDrag({500, 300}, {0, 20}, 150);  // up: one degree less tilt a frame
    Step(10);
    EXPECT_LT(GetTilt(), 20.0f);
    Step(140);
    // A step is allowed as long as the tilt is still above 5, so the last one, of up to a degree,
    // can end just over 4. The upper limit below has the same margin, from 50 to about 51.
    EXPECT_GT(GetTilt(), 3.9f);
    EXPECT_LE(GetTilt(), 5.0f);
    // This is where the drag ended, 300 + 150 × 20, so lifting the finger adds no movement. The
    // 100 frames after it let the tilt die away before the opposite drag begins.
    script.TouchUp(0, {500, 3300});
    Step(100);

    FingerDrag({500, 3500}, {0, -20}, 150);  // stays above 600 / 3
    Step(150);
    EXPECT_GE(GetTilt(), 50.0f);
    EXPECT_LT(GetTilt(), 51.1f);
    EXPECT_NEAR(GetHeading(), 0.0f, 1e-3f);
}

TEST_F(CameraRig, TheTiltLimitsReadAPitchAHairShortOfAFullTurnAsLevel) {
    struct Case {
        const char* name;
        float pitch;  // downward, in degrees
        float tiltUp;
        float tilt;  // after one frame, in which the tilt eases from tiltUp to 0.9 × tiltUp
    };
    // With no gesture a tiltUp of 1 becomes 0.9 within the frame, so 20 turns into 19.1. Outside
    // the limits only the way back is open: 4 stays at 4 tilting up but goes to 4.9 tilting down.
    // On a scale of 0 to 360, -0.0002 would be 359.9998; it has to count as level, below the least
    // tilt, so tilting up is refused.
    const Case cases[] = {
        {"down, tilting up", 20.0f, 1.0f, 19.1f},
        {"below the least tilt, tilting up", 4.0f, 1.0f, 4.0f},
        {"below the least tilt, tilting down", 4.0f, -1.0f, 4.9f},
        {"beyond the most tilt, tilting down", 50.5f, -1.0f, 50.5f},
        {"looking up, tilting up", -10.0f, 1.0f, -10.9f},
        {"looking up, tilting down", -10.0f, -1.0f, -9.1f},
        {"level, tilting up", 0.0f, 1.0f, 0.0f},
        {"a full turn down, tilting up", 360.0f, 1.0f, 0.0f},
        {"a hair up, tilting up", -0.0002f, 1.0f, 0.0f},
        {"a hair up, tilting down", -0.0002f, -1.0f, 0.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig.GetTransform().SetRotation(Pitch(c.pitch));
        // Sets the eased movement directly instead of scripting a drag. Together with the rotation
        // set above, this keeps one row from affecting the next; the zero keeps the heading still.
        camera.moves_final = {0.0f, c.tiltUp};
        Step();
        EXPECT_NEAR(GetTilt(), c.tilt, 1e-3f);
        EXPECT_NEAR(GetHeading(), 0.0f, 1e-3f);
    }
}

TEST_F(CameraRig, ATransitionTakesTheTargetsTiltWithinItsLimitsAcrossTheFullTurn) {
    camera.rotation_transition = true;
    struct Case {
        float targetPitch;
        float tilt;
    };
    // Pitches of the target read 0 up to 360: one that looks up lies above the limit of 50,
    // while one a hair short of 360 reads as level and so lies below the limit of 5.
    const Case cases[] = {{20.0f, 20.0f},  {70.0f, 50.0f},   {0.0f, 5.0f},
                          {-10.0f, 50.0f}, {-0.0002f, 5.0f}, {360.0f, 5.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.targetPitch);
        camera.target_rot_temp = Pitch(c.targetPitch);
        // One frame is enough because the tilt is taken over at once, while the heading eases in
        // over many frames.
        Step();
        EXPECT_NEAR(GetTilt(), c.tilt, 1e-3f);
    }
}

TEST_F(CameraRig, TwoFingersPinchTheZoomWithinItsRangeAndNeverTurn) {
    runtime.GetServices().GetScreen().SetPlatform(Engine::PlatformKind::Phone);
    struct Case {
        bool activateZoom;
        float spread;
        float zoom;
    };
    // The zoom changes by 0.05 for each pixel of spread: 10 px gives 0.05 + 0.5 = 0.55. A spread
    // of -10 would give -0.45 and is held at targetZoom, the smallest zoom; 100 would give 5.05
    // and is held at maxZoom. With activateZoom off the pinch changes nothing.
    const Case cases[] = {
        {true, 10.0f, 0.55f}, {true, -10.0f, 0.05f}, {true, 100.0f, 2.0f}, {false, 10.0f, 0.05f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spread);
        camera.targetZoom = 0.05f;
        camera.zoom = 0.05f;
        camera.maxZoom = 2.0f;
        camera.activateZoom = c.activateZoom;
        const std::uint64_t first = runtime.GetClock().frameCount + 1;
        script.TouchDown(0, {500, 300}, When::Frame(first));
        script.TouchDown(1, {700, 300}, When::Frame(first));
        script.TouchMove(0, {500, 300}, When::Frame(first + 1));
        script.TouchMove(1, {700 + c.spread, 300}, When::Frame(first + 1));
        Step(2);
        EXPECT_NEAR(camera.zoom, c.zoom, 1e-4f);
        script.TouchUp(0, {500, 300});
        script.TouchUp(1, {700, 300});
        // Lets both lifted touches run out, so the next row starts with no finger on the screen.
        Step(3);
        EXPECT_NEAR(GetHeading(), 0.0f, 1e-4f);
    }
}

TEST_F(CameraRig, ZoomsWithTheWheelOnDesktopAndTheCameraGlidesToItsDistance) {
    camera.targetZoom = 1.0f;
    camera.maxZoom = 2.0f;
    camera.activateZoom = true;
    Step();
    script.Wheel(5.0f);  // "Mouse ScrollWheel" reads 0.5
    // The zoom goes from 1.0 to 1.0 + 0.5; the many frames are for the camera, which glides to its
    // place.
    Step(300);
    EXPECT_NEAR(camera.zoom, 1.5f, 1e-5f);
    const Engine::Transform& placed = cameraObject.GetTransform();
    EXPECT_EQ(placed.GetParent(), &rig.GetTransform());
    EXPECT_NEAR(glm::distance(placed.GetPosition(), rig.GetTransform().GetPosition()), 2.0f, 1e-3f);
    // The distance alone would also hold for a camera beside or above the rig; this point pins it
    // straight behind, and the dot product checks that it looks the same way.
    const glm::vec3 behind =
        rig.GetTransform().GetPosition() - rig.GetTransform().GetForward() * 2.0f;
    EXPECT_NEAR(glm::distance(placed.GetPosition(), behind), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::dot(placed.GetForward(), rig.GetTransform().GetForward()), 1.0f, 1e-5f);

    // Reads 2.0, which would take 1.5 to 3.5, so maxZoom stops it at 2. The turn back below reads
    // -5 and is stopped at targetZoom, which is 1.
    script.Wheel(20.0f);
    Step();
    EXPECT_FLOAT_EQ(camera.zoom, 2.0f);
    script.Wheel(-50.0f);
    Step();
    EXPECT_FLOAT_EQ(camera.zoom, 1.0f);
}

TEST_F(CameraRig, ZoomDriftsOnlyWhileItsDirectionIsSetAndWithinItsBounds) {
    struct Case {
        float direction;
        float targetZoom;
        float startZoom;  // set after the first frame
        float zoom;       // after 40 more frames
    };
    // Each frame adds a hundredth of the direction, and the bound is checked before the step, so
    // the zoom can pass it by part of a step. From 0.5, 17 steps of 0.03 go through 0.98 to 1.01;
    // from 0.91, 21 steps of 0.02 go through 0.51 to 0.49. Starting exactly on the smallest zoom,
    // it does not move.
    const Case cases[] = {
        {0.0f, 0.5f, 0.7f, 0.7f},
        {3.0f, 0.5f, 0.5f, 1.01f},    // grows in steps of 0.03 until it reaches 1
        {-2.0f, 0.5f, 0.91f, 0.49f},  // shrinks in steps of 0.02 until it passes the smallest zoom
        {-2.0f, 0.5f, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        Engine::Runtime runtime;
        Engine::Scene& s = runtime.OpenEmptyScene("Level");
        auto& movement = s.CreateObject("Rig").AddComponent<CameraMovement>();
        movement.controlActivated = true;
        movement.targetZoom = c.targetZoom;
        movement.zoom_direction = c.direction;
        runtime.Step(kFrame);
        // The direction is already set during the first frame, so this overwrites any drift from
        // it and the 40 frames start from a known value.
        movement.zoom = c.startZoom;
        runtime.RunFrames(40, kFrame);
        EXPECT_NEAR(movement.zoom, c.zoom, 1e-4f);
    }
}

TEST_F(CameraRig, PickingUpAWeaponFreezesTheViewMidTurnAndReleasingLetsTheTurnEaseOut) {
    Step(70);  // past the first second, which switches control on by itself
    MouseDrag({100, 100}, {6, 0}, 60);
    Step(40);
    camera.controlActivated = false;  // a weapon is picked up
    const glm::quat frozen = rig.GetTransform().GetRotation();
    const glm::vec3 placed = cameraObject.GetTransform().GetPosition();
    Step(100);  // the drag ends and the button is let go while the weapon is held
    script.PointerUp({500, 100});
    Step(5);
    // Exact equality is meant: without control the rotation and position must not change at all,
    // not even by rounding.
    EXPECT_EQ(rig.GetTransform().GetRotation(), frozen);
    EXPECT_EQ(cameraObject.GetTransform().GetPosition(), placed);

    camera.controlActivated = true;
    const float first = TurnOverOneFrame();
    const float second = TurnOverOneFrame();
    // The easing has to stand still along with the view. Had it gone on during the 105 frozen
    // frames, a turn of 2 degrees would have shrunk to almost nothing.
    EXPECT_GT(first, 1.0f) << "the turn in progress resumes";
    EXPECT_NEAR(second / first, 0.9f, 1e-3f);
}

TEST_F(CameraRig, ControlComesOnOneSecondAfterTheStartEvenWhileAWeaponIsHeld) {
    camera.controlActivated = false;
    MouseDrag({100, 100}, {6, 0}, 200);
    Step(30);
    camera.controlActivated = false;  // a weapon is picked up within the first second
    // Brings the run to frame 55, just short of the 60 that make a second, so the drag has not
    // turned the view yet.
    Step(25);
    EXPECT_NEAR(GetHeading(), 0.0f, 1e-4f);
    // Frame 65 is past the second. Clearing the flag at frame 30 neither cancelled the switch nor
    // restarted its wait, which would have lasted until frame 90.
    Step(10);
    EXPECT_TRUE(camera.controlActivated);
    EXPECT_GT(GetHeading(), 0.1f);
}

TEST_F(CameraRig, WithoutMainModeTheRigAndCameraStayWhileZoomAndGestureChange) {
    camera.mainMode = false;
    camera.activateZoom = true;
    camera.targetZoom = 1.0f;
    camera.maxZoom = 3.0f;
    const glm::quat rotation = rig.GetTransform().GetRotation();
    const glm::vec3 placed = cameraObject.GetTransform().GetPosition();
    MouseDrag({100, 100}, {6, 0}, 50);
    script.Wheel(5.0f, When::Frame(10));
    Step(40);
    EXPECT_EQ(rig.GetTransform().GetRotation(), rotation);
    EXPECT_EQ(cameraObject.GetTransform().GetPosition(), placed);
    // Without main mode the camera object is not even attached to the rig.
    EXPECT_EQ(cameraObject.GetTransform().GetParent(), nullptr);
    EXPECT_NEAR(camera.zoom, 1.5f, 1e-5f);
    // The drag is still read and eased here although nothing turns.
    EXPECT_GT(camera.moves_final.x, 0.9f);
}

TEST_F(CameraRig, ATransitionEasesTheRigToItsTargetAndIgnoresGestures) {
    camera.rotation_transition = true;
    camera.target_rot_temp = Yaw(90.0f);
    // Drags to the left, against the target on the right, so a gesture that got through would show
    // in the heading.
    MouseDrag({100, 100}, {-6, 0}, 300);
    Step();
    // Yaw(90) is level, so its tilt of 0 is raised to the least tilt of 5.
    EXPECT_NEAR(GetTilt(), 5.0f, 1e-3f) << "the target's tilt, within 5 to 50 degrees";
    const float early = GetHeading();
    EXPECT_GT(early, 0.0f);
    Step(300);
    EXPECT_NEAR(GetHeading(), 90.0f, 0.05f);
    EXPECT_NEAR(GetTilt(), 5.0f, 1e-3f);

    camera.target_rot_temp = Pitch(70.0f);
    Step(300);
    EXPECT_NEAR(GetHeading(), 0.0f, 0.05f);
    EXPECT_NEAR(GetTilt(), 50.0f, 1e-3f);
}

TEST_F(CameraRig, AZoomOfZeroLeavesTheCameraWhereItIs) {
    camera.targetZoom = 0.0f;
    cameraObject.GetTransform().SetPosition({0, 1, -4});
    Step(10);
    // The camera is still attached to the tilted rig, and it must keep its world position through
    // that; hence a tolerance rather than equality.
    EXPECT_NEAR(glm::distance(cameraObject.GetTransform().GetPosition(), glm::vec3(0, 1, -4)), 0.0f,
                1e-4f);
    EXPECT_EQ(cameraObject.GetTransform().GetParent(), &rig.GetTransform());
}
