#include "framework/utils/BasicCameraController.h"

#include <glm/gtc/quaternion.hpp>

#include "PointerFixture.h"

using Template::Scripts::Utils::BasicCameraController;

namespace {
class CameraPan : public PointerFixture {
protected:
    Engine::GameObject& eye = scene.CreateObject("Eye");
    BasicCameraController& controller = eye.AddComponent<BasicCameraController>();

    void ExpectAt(glm::vec3 expected) {
        const glm::vec3 p = eye.GetTransform().GetPosition();
        EXPECT_NEAR(p.x, expected.x, 1e-4f);
        EXPECT_NEAR(p.y, expected.y, 1e-4f);
        EXPECT_NEAR(p.z, expected.z, 1e-4f);
    }
};
}  // namespace

TEST_F(CameraPan, MovesAgainstTheDragAtConstantSpeedWhateverItsLength) {
    // Down in frame 2, then 60 frames of drag to the right: a short drag and a long one.
    for (float reach : {20.0f, 900.0f}) {
        SCOPED_TRACE(reach);
        eye.GetTransform().SetPosition(glm::vec3(0.0f));
        const std::uint64_t first = runtime.GetClock().frameCount + 1;
        script.Drag({100, 500}, {100 + reach, 500}, first, 60);
        runtime.RunFrames(62, kFrame);
        ExpectAt({-1.0f, 0.0f, 0.0f});
    }
}

TEST_F(CameraPan, AStillPointerAndAReleasedOneLeaveTheCameraWhereItIs) {
    script.PointerDown({300, 300});
    runtime.RunFrames(30, kFrame);
    ExpectAt(glm::vec3(0.0f));
    script.PointerUp({300, 300});
    script.PointerMove({900, 300});
    runtime.RunFrames(10, kFrame);
    ExpectAt(glm::vec3(0.0f));
}

TEST_F(CameraPan, ADragUpOnACameraLookingDownMovesItBackAlongTheGround) {
    eye.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
    controller.Speed = 2.0f;
    const std::uint64_t first = runtime.GetClock().frameCount + 1;
    script.Drag({500, 100}, {500, 1100}, first, 30);
    runtime.RunFrames(31, kFrame);
    // The camera's up axis is world forward here; half a second at 2 units per second.
    ExpectAt({0.0f, 0.0f, -1.0f});
}

TEST_F(CameraPan, APointerHeldWhenItStartsIsMeasuredFromItsPixelPosition) {
    script.PointerDown({540, 960});
    runtime.Step(kFrame);
    Engine::GameObject& late = scene.CreateObject("LateEye");
    late.AddComponent<BasicCameraController>();
    // The start keeps the pointer in pixels and the first held frame reads it in screen
    // fractions: one frame's step against that difference, to the right, then no more.
    runtime.RunFrames(10, kFrame);
    const glm::vec3 p = late.GetTransform().GetPosition();
    EXPECT_NEAR(p.x, kFrame, 1e-5f);
    EXPECT_NEAR(p.y, 0.0f, 1e-5f);
    EXPECT_NEAR(p.z, 0.0f, 1e-5f);
}
