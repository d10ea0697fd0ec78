/*
 * Checks that one call fills an empty component registry with the engine's types under the names
 * that data uses, fields and actions included. A second call must change nothing, and a name held
 * by one type must not pass to another.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/EngineRegistration.h"
#include "engine/core/Camera.h"
#include "engine/registry/ComponentRegistry.h"

namespace {

TEST(EngineRegistration, MakesEveryEngineComponentKnownByItsDataName) {
    Engine::ComponentRegistry registry;
    Engine::RegisterEngineComponents(registry);
    for (const char* name :
         {"Camera", "Animator", "MeshRenderer", "Canvas", "RectTransform", "Image", "Text",
          "Button", "ParticleEffect", "NavMeshSurface", "NavMeshObstacle", "NavMeshAgent",
          "Rigidbody", "BoxCollider", "SphereCollider", "CapsuleCollider"}) {
        EXPECT_TRUE(registry.Contains(name)) << name;
    }
    EXPECT_NE(registry.Find("Button")->FindField("onClick"), nullptr);
    EXPECT_NE(registry.Find("ParticleEffect")->FindAction("Play"), nullptr);
}

TEST(EngineRegistration, RegistersAgainHarmlesslyButANameTakenByAnotherTypeIsRefused) {
    Engine::ComponentRegistry registry;
    Engine::RegisterEngineComponents(registry);
    Engine::RegisterEngineComponents(registry);
    // Three fields after two registrations: a second pass that appended instead of leaving the
    // entry alone would give six.
    EXPECT_EQ(registry.Find("Camera")->fields.size(), 3u);
    struct Impostor : Engine::Component {};
    EXPECT_THROW(registry.Register<Impostor>("Camera"), std::logic_error);
}

}  // namespace
