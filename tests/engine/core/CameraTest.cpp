/*
 * Checks that a camera's conversions between pixels, viewport, rays, world points and clip space
 * agree with each other. Each test takes the same moved and turned camera on a portrait screen, so
 * a swapped axis or a forgotten translation shows up. Expected values come from the camera's own
 * transform or from plain trigonometry, and several tests go one way and back again.
 */
#include <cmath>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"

using Engine::Camera;

namespace {

class Cameras : public ::testing::Test {
protected:
    // Makes the centre pixel (540, 960) and the aspect ratio 1080 / 1920 = 0.5625, which the tests
    // below use as plain numbers.
    void SetUp() override { runtime.GetServices().GetScreen().SetSize(1080, 1920); }

    Engine::Runtime runtime;
    // Set from the runtime, which must therefore stay declared above it.
    Engine::Scene& scene = runtime.OpenEmptyScene();

    // A camera at (1, 2, 3) turned so that no axis lines up with the world's.
    Camera& TurnedCamera() {
        Engine::GameObject& eye = scene.CreateObject("Eye");
        eye.GetTransform().SetPosition({1, 2, 3});
        eye.GetTransform().SetEulerAngles({20, 35, 10});
        // Keeps the default lens; the test of the screen edges relies on its vertical field of
        // view being 60 degrees.
        return eye.AddComponent<Camera>();
    }
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(Cameras, ScreenCentreRayStartsOnTheNearPlaneAndRunsForward) {
    Camera& camera = TurnedCamera();
    const Engine::Transform& t = camera.GetTransform();
    const Engine::Ray ray = camera.ScreenPointToRay({540, 960});
    ExpectNear(ray.direction, t.GetForward(), 1e-5f);
    ExpectNear(ray.origin, t.GetPosition() + t.GetForward() * camera.nearClipPlane, 1e-5f);
}

TEST_F(Cameras, ScreenEdgesLieHalfTheFieldOfViewAway) {
    Camera& camera = TurnedCamera();
    const Engine::Transform& t = camera.GetTransform();
    const glm::vec3 top = camera.ScreenPointToRay({540, 1920}).direction;
    // The top edge is y = 1920, since screen y grows upwards, and it lies half of the 60 degrees
    // from the centre.
    EXPECT_NEAR(glm::degrees(std::acos(glm::dot(top, t.GetForward()))), 30.0f, 1e-3f);
    EXPECT_GT(glm::dot(top, t.GetUp()), 0.0f);
    // Left-handed: the right half of the screen shows what lies to the camera's right.
    const glm::vec3 right = camera.ScreenPointToRay({1080, 960}).direction;
    EXPECT_GT(glm::dot(right, t.GetRight()), 0.0f);
    // The field of view is vertical, so the aspect ratio scales the tangent and not the angle:
    // 0.577 * 0.5625 = 0.325, which is about 18 degrees.
    const float halfWidth = std::atan(std::tan(glm::radians(30.0f)) * 1080.0f / 1920.0f);
    EXPECT_NEAR(std::acos(glm::dot(right, t.GetForward())), halfWidth, 1e-4f);
}

TEST_F(Cameras, WorldToScreenPointUndoesScreenPointToRay) {
    Camera& camera = TurnedCamera();
    const glm::vec2 pixels[] = {{540, 960}, {0, 0}, {1080, 1920}, {100, 1700}, {1000, 30}};
    for (glm::vec2 pixel : pixels) {
        const Engine::Ray ray = camera.ScreenPointToRay(pixel);
        const glm::vec3 world = ray.GetPoint(7.0f);
        const glm::vec3 screen = camera.WorldToScreenPoint(world);
        EXPECT_NEAR(screen.x, pixel.x, 1e-2f);
        EXPECT_NEAR(screen.y, pixel.y, 1e-2f);
        // Depth is measured along the forward axis. It differs from the 7 units along the ray,
        // which starts on the near plane and slants away from the centre.
        const float depth = glm::dot(world - camera.GetTransform().GetPosition(),
                                     camera.GetTransform().GetForward());
        EXPECT_NEAR(screen.z, depth, 1e-4f);
        ExpectNear(camera.ScreenToWorldPoint(screen), world, 1e-4f);
    }
}

TEST_F(Cameras, PointBehindTheCameraHasANegativeDepth) {
    Camera& camera = TurnedCamera();
    const glm::vec3 behind =
        camera.GetTransform().GetPosition() - camera.GetTransform().GetForward() * 4.0f;
    // The sign survives the projection, so a caller can tell a point behind the camera from one in
    // front.
    EXPECT_NEAR(camera.WorldToScreenPoint(behind).z, -4.0f, 1e-4f);
}

TEST_F(Cameras, ProjectionMatrixAgreesWithTheViewport) {
    Camera& camera = TurnedCamera();
    const glm::vec3 world = camera.ViewportToWorldPoint({0.2f, 0.7f, 12.0f});
    const glm::vec4 clip =
        camera.GetProjectionMatrix() * camera.GetWorldToCameraMatrix() * glm::vec4(world, 1.0f);
    // The division by w turns clip space into the range -1 to 1 across the screen.
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    // Viewport 0 to 1 maps to -1 to 1, so 0.2 becomes -0.6 and 0.7 becomes 0.4.
    EXPECT_NEAR(ndc.x, 0.2f * 2.0f - 1.0f, 1e-4f);
    EXPECT_NEAR(ndc.y, 0.7f * 2.0f - 1.0f, 1e-4f);
    // A depth of 12 lies between the two clip planes, so z stays strictly inside its range.
    EXPECT_GT(ndc.z, -1.0f);
    EXPECT_LT(ndc.z, 1.0f);
    ExpectNear(camera.WorldToViewportPoint(world), {0.2f, 0.7f, 12.0f}, 1e-4f);
}

}  // namespace
