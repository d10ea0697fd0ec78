/*
 * Checks two queries on collision shapes: whether a shape rests on ground that is flat enough, and
 * how far the pointer is from a shape's left and right edges on screen. The tests place bodies at
 * exact distances from a slab or a camera and run a physics step before asking. Expected results
 * are worked out from the geometry, so sizes and positions have to be changed together.
 */
#include "extensions/CollisionShapeExtensionMethods.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "WorldFixture.h"
#include "engine/core/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

using MCorvelUtils::CollisionShapeExtensionMethods;

namespace {
class Shapes : public WorldFixture {
protected:
    // A 20 × 1 × 20 slab tilted by `degrees` about z, its top face through `n * 0.5`.
    glm::vec3 Ground(float degrees) {
        // The slab is centred on the origin and 1 thick, so its top is 0.5 along the returned
        // normal. Callers place bodies along that normal to keep the gap exact at any tilt.
        Engine::GameObject& ground = Make("Ground", glm::vec3(0.0f));
        ground.GetTransform().SetRotation(
            glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
        ground.AddComponent<Engine::BoxCollider>(glm::vec3(20, 1, 20));
        return ground.GetTransform().GetUp();
    }
};
}  // namespace

TEST_F(Shapes, ASphereIsGroundedOnGentleSlopesItTouches) {
    // The cases bracket the limits without naming them: the largest accepted gap lies between
    // 0.008 and 0.015, and the steepest accepted slope between 44 and 60 degrees.
    const struct {
        float slope;
        float gap;  // between the sphere and the ground, along the ground's normal
        bool grounded;
    } cases[] = {
        {0.0f, 0.0f, true},  {0.0f, 0.008f, true}, {0.0f, 0.015f, false}, {0.0f, 0.5f, false},
        {30.0f, 0.0f, true}, {44.0f, 0.0f, true},  {60.0f, 0.0f, false},
    };
    for (const auto& c : cases) {
        const glm::vec3 normal = Ground(c.slope);
        // Half the slab's thickness, then the sphere's radius, then the gap: a gap of 0.008 puts
        // the centre 1.008 from the origin.
        auto& sphere =
            Make("Ball", normal * (0.5f + 0.5f + c.gap)).AddComponent<Engine::SphereCollider>(0.5f);
        Steps(1);
        EXPECT_EQ(CollisionShapeExtensionMethods::IsGrounded(sphere), c.grounded)
            << "slope " << c.slope << ", gap " << c.gap;
        scene.Destroy(sphere.GetGameObject());
        // Every pass makes a new slab, so the old one has to go or it would lie in the way of the
        // next slope.
        scene.Destroy(*scene.FindByName("Ground"));
        Steps(1);
    }
}

TEST_F(Shapes, ACapsuleIsGroundedWhenItsLowerEndTouches) {
    Ground(0.0f);
    // The height includes the round ends: a centre at 1.5 less half of 2 puts the lower end at
    // 0.5, on the slab. The hovering capsule ends at 1.0, and the squat one, with its height
    // raised to 1, ends at 0.5 again.
    auto& standing =
        Make("Standing", {0, 1.5f, 0}).AddComponent<Engine::CapsuleCollider>(0.5f, 2.0f);
    auto& hovering =
        Make("Hovering", {3, 2.0f, 0}).AddComponent<Engine::CapsuleCollider>(0.5f, 2.0f);
    // Shorter than its diameter: the height counts as the diameter.
    auto& squat = Make("Squat", {-3, 1.0f, 0}).AddComponent<Engine::CapsuleCollider>(0.5f, 0.2f);
    Steps(1);
    EXPECT_TRUE(CollisionShapeExtensionMethods::IsGrounded(standing));
    EXPECT_FALSE(CollisionShapeExtensionMethods::IsGrounded(hovering));
    EXPECT_TRUE(CollisionShapeExtensionMethods::IsGrounded(squat));
    // The same touching capsule is refused when the second argument is 0.
    EXPECT_FALSE(CollisionShapeExtensionMethods::IsGrounded(standing, 0.0f));
}

TEST_F(Shapes, NothingBelowIsNotGrounded) {
    auto& sphere = Make("Ball", {0, 10, 0}).AddComponent<Engine::SphereCollider>(0.5f);
    Steps(1);
    EXPECT_FALSE(CollisionShapeExtensionMethods::IsGrounded(sphere));
}

TEST_F(Shapes, IsOffScreenMeasuresThePointerFromTheShapesScreenEdges) {
    Engine::GameObject& eye = Make("Eye", {0, 0, -10});
    eye.SetTag(Engine::Camera::kMainCameraTag);
    auto& camera = eye.AddComponent<Engine::Camera>();
    auto& box = Make("Box", glm::vec3(0.0f)).AddComponent<Engine::BoxCollider>(glm::vec3(2.0f));
    script.PointerMove({540, 960});
    Steps(1);
    // At 10 units a 60° view 1080 pixels wide spans 2 × 10 × tan 30° × 1080 / 1920 units.
    const float halfWidth = 10.0f * std::tan(glm::radians(30.0f)) * 1080.0f / 1920.0f;
    // The box reaches 1 unit to each side of the centre, and halfWidth units fill 540 pixels. With
    // halfWidth about 3.248 that is about 166 pixels, so the edges lie near 374 and 706.
    const float xL = 540.0f - 540.0f / halfWidth;
    const float xR = 540.0f + 540.0f / halfWidth;
    // A null camera has to give the same result as passing the camera tagged as main.
    for (const Engine::Camera* given : {static_cast<const Engine::Camera*>(nullptr),
                                        static_cast<const Engine::Camera*>(&camera)}) {
        const MCorvelUtils::MaxMousePosition m =
            CollisionShapeExtensionMethods::IsOffScreen(box, given);
        // With the pointer at 540, the results are about 0.154 for the left edge and 0.846 for the
        // right.
        EXPECT_NEAR(m.MaxLeft, (540.0f - xL) / 1080.0f, 1e-4f);
        EXPECT_NEAR(m.MaxRight, (540.0f - xR + 1080.0f) / 1080.0f, 1e-4f);
    }
    eye.SetTag("Untagged");
    // Without the tag there is no main camera to fall back on, so leaving the camera out throws.
    EXPECT_THROW((void)CollisionShapeExtensionMethods::IsOffScreen(box),
                 Engine::MissingObjectError);
}
