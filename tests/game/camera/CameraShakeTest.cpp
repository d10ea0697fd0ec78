/*
 * Checks that CameraShake moves the drawn picture alone: the shake goes into the camera's
 * drawOffset, while the transforms and the rays used for aiming stay as they were. One test
 * follows a full shake frame by frame until its strength is gone, one checks how the offset enters
 * the draw matrix, and one checks how several shakes add up.
 */
#include "game/camera/CameraShake.h"

#include <cmath>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"

namespace {

using Project::Scripts::CameraShake;

constexpr float kFrame = 1.0f / 60.0f;

// A camera held by a turned rig, as the levels have it.
class CameraShakeTest : public ::testing::Test {
protected:
    CameraShakeTest() {
        runtime.GetServices().GetScreen().SetSize(1080, 1920);
        rig.GetTransform().SetPosition({0.0f, 4.0f, -12.0f});
        // With the rig turned, the camera's axes differ from the world's, so an offset applied
        // along world axes would fail the test of the drawn view.
        rig.GetTransform().SetEulerAngles({20.0f, 15.0f, 0.0f});
        cameraObject.GetTransform().SetParent(&rig.GetTransform(), false);
        cameraObject.GetTransform().SetLocalPosition({0.0f, 0.0f, -3.0f});
        runtime.Step(kFrame);
    }

    Engine::Runtime runtime;
    Engine::Scene& scene = runtime.OpenEmptyScene();
    Engine::GameObject& rig = scene.CreateObject("Rig");
    Engine::GameObject& cameraObject = scene.CreateObject("Main Camera");
    Engine::Camera& camera = cameraObject.AddComponent<Engine::Camera>();
};

}  // namespace

TEST_F(CameraShakeTest, MovesOnlyWhatIsDrawnAndComesBackToExactlyZero) {
    const glm::vec3 rigPosition = rig.GetTransform().GetPosition();
    const glm::quat rigRotation = rig.GetTransform().GetRotation();
    const glm::vec3 cameraPosition = cameraObject.GetTransform().GetPosition();
    // Taken before the shake as the reference for each frame's ray through the same pixel.
    const Engine::Ray aim = camera.ScreenPointToRay({540.0f, 900.0f});

    // The camera has no CameraShake yet; this call adds it, and the loop below relies on finding
    // it.
    CameraShake::Shake(camera, 1.0f);
    float largest = 0.0f;
    int frames = 0;
    // The limit of 600 frames ends the test even if the strength never reaches zero.
    for (; frames < 600 && cameraObject.GetComponent<CameraShake>()->GetStrength() > 0.0f;
         ++frames) {
        runtime.Step(kFrame);
        largest = std::max(largest, glm::length(camera.drawOffset));
        EXPECT_EQ(rig.GetTransform().GetPosition(), rigPosition);
        EXPECT_EQ(rig.GetTransform().GetRotation(), rigRotation);
        EXPECT_EQ(cameraObject.GetTransform().GetPosition(), cameraPosition);
        const Engine::Ray now = camera.ScreenPointToRay({540.0f, 900.0f});
        EXPECT_EQ(now.origin, aim.origin) << "a shake never moves where a throw goes";
        EXPECT_EQ(now.direction, aim.direction);
    }
    EXPECT_GT(largest, 0.05f) << "a full shake is seen";
    // With x and y each at most kAmplitude, the offset is longest on the diagonal, at kAmplitude
    // times the square root of 2.
    EXPECT_LE(largest, CameraShake::kAmplitude * std::sqrt(2.0f));
    // Losing kDecay of its strength per second, a full shake lasts 1 / kDecay seconds; two frames
    // are allowed on top for the steps at either end.
    EXPECT_LE(frames * kFrame, 1.0f / CameraShake::kDecay + 2 * kFrame);
    // Exactly zero, since any remainder would leave the picture shifted for good.
    EXPECT_EQ(camera.drawOffset, glm::vec3(0.0f));
    runtime.RunFrames(10, kFrame);
    EXPECT_EQ(camera.drawOffset, glm::vec3(0.0f)) << "and it stays there";
}

TEST_F(CameraShakeTest, TheDrawnViewIsTheCameraViewMovedByTheOffset) {
    camera.drawOffset = {0.2f, -0.1f, 0.0f};
    const glm::vec3 point{1.0f, 2.0f, 5.0f};
    const glm::vec3 seen = glm::vec3(camera.GetWorldToCameraMatrix() * glm::vec4(point, 1.0f));
    const glm::vec3 drawn = glm::vec3(camera.GetDrawWorldToCameraMatrix() * glm::vec4(point, 1.0f));
    // The scene shifts against the camera: an offset of 0.2 to the right moves the point 0.2 to
    // the left, and 0.1 down moves it 0.1 up. Depth does not change.
    EXPECT_NEAR(drawn.x, seen.x - 0.2f, 1e-5f);
    EXPECT_NEAR(drawn.y, seen.y + 0.1f, 1e-5f);
    EXPECT_NEAR(drawn.z, seen.z, 1e-5f);
}

TEST_F(CameraShakeTest, ShakesAddUpToFullStrengthAndNoMore) {
    struct Case {
        float first;
        float second;
        float strength;
    };
    // 0.8 + 0.8 is held at 1, and a negative amount adds nothing rather than weakening the shake
    // that is running.
    for (const Case c : {Case{0.3f, 0.2f, 0.5f}, Case{0.8f, 0.8f, 1.0f}, Case{0.4f, -1.0f, 0.4f}}) {
        // A new camera for each case starts without strength, and no frame runs between the two
        // shakes, so nothing fades before the check.
        auto& other = scene.CreateObject("Camera").AddComponent<Engine::Camera>();
        CameraShake::Shake(other, c.first);
        CameraShake::Shake(other, c.second);
        const auto* shake = other.GetGameObject().GetComponent<CameraShake>();
        ASSERT_NE(shake, nullptr);
        EXPECT_FLOAT_EQ(shake->GetStrength(), c.strength) << c.first << " + " << c.second;
    }
}
