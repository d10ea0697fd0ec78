/*
 * Checks setting the alpha of an image and testing a mesh's bounds against a camera's view. The
 * visibility test puts a camera at the origin looking along +z, places one object per case around
 * it, and at the end turns the camera to ask again about one of them.
 */
#include "extensions/RendererExtensionMethods.h"

#include <glm/gtc/quaternion.hpp>

#include "SceneFixture.h"
#include "engine/core/Camera.h"
#include "engine/visuals/MeshRenderer.h"
#include "engine/ui/Image.h"

using MCorvelUtils::ExtensionMethods::RendererExtensionMethods;

class Renderers : public SceneFixture {};

TEST_F(Renderers, SetAlphaOnAPictureTakesTheValueAsGiven) {
    auto& image = Make("Picture").AddComponent<Engine::Image>();
    image.color = {0.1f, 0.2f, 0.3f, 1.0f};
    // Unlike SetAlpha for a material, this one keeps a negative value.
    RendererExtensionMethods::SetAlpha(image, -0.5f);
    EXPECT_EQ(image.color, glm::vec4(0.1f, 0.2f, 0.3f, -0.5f));
}

TEST_F(Renderers, IsVisibleFromTellsWhetherTheBoundsMeetTheView) {
    auto& camera = Make("Eye").AddComponent<Engine::Camera>();
    // The bounds decide, not the centre: a capsule of the same size is out of view at y = 8.5 but
    // in view at y = 6.5, where its lower end reaches into the picture.
    const struct {
        const char* what;
        Engine::MeshKind mesh;
        glm::vec3 position;
        float scale;
        bool visible;
    } cases[] = {
        {"ahead", Engine::MeshKind::Box, {0, 0, 10}, 1.0f, true},
        {"behind", Engine::MeshKind::Box, {0, 0, -10}, 1.0f, false},
        {"far to the side", Engine::MeshKind::Sphere, {100, 0, 10}, 1.0f, false},
        {"reaching in from the side", Engine::MeshKind::Box, {5, 0, 10}, 4.0f, true},
        {"beyond the far plane", Engine::MeshKind::Box, {0, 0, 1100}, 1.0f, false},
        {"closer than the near plane", Engine::MeshKind::Box, {0, 0, 0.1f}, 0.1f, false},
        {"a wide plane below", Engine::MeshKind::Plane, {0, -3, 30}, 1.0f, true},
        {"a tall capsule above", Engine::MeshKind::Capsule, {0, 8.5f, 10}, 1.0f, false},
        {"a tall capsule reaching down", Engine::MeshKind::Capsule, {0, 6.5f, 10}, 1.0f, true},
    };
    for (const auto& c : cases) {
        // The description also becomes the object's name, and FindByName looks for "behind" after
        // the loop, so that text must stay unique and match.
        Engine::GameObject& object = Make(c.what, nullptr, c.position);
        object.GetTransform().SetLocalScale(glm::vec3(c.scale));
        auto& renderer = object.AddComponent<Engine::MeshRenderer>();
        renderer.mesh = c.mesh;
        EXPECT_EQ(RendererExtensionMethods::IsVisibleFrom(renderer, camera), c.visible) << c.what;
    }
    // Turned away, the camera sees what was behind it.
    camera.GetTransform().SetRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    auto& behind = *scene.FindByName("behind")->GetComponent<Engine::MeshRenderer>();
    EXPECT_TRUE(RendererExtensionMethods::IsVisibleFrom(behind, camera));
}
