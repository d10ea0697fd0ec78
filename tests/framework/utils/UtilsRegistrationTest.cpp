/*
 * Registers the utility components and configs in fresh registries, then creates and fills them by
 * name, the way scene and asset data would. Components are made on objects of an empty scene and
 * their fields set through the registry's setters; the results are then read from the concrete C++
 * types. This ties the registered names and value conversions to the members behind them.
 */
#include "framework/utils/UtilsRegistration.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/visuals/MeshRenderer.h"
#include "engine/registry/ComponentRegistry.h"
#include "engine/registry/ConfigRegistry.h"
#include "framework/utils/BasicCameraController.h"
#include "framework/utils/GradientObject.h"
#include "framework/utils/RoundMesh.h"
#include "framework/utils/RoundMeshV2.h"

using Template::Effects::Shaders::RoundMesh;
using Template::Effects::Shaders::RoundMeshV2;

namespace {
class UtilsData : public ::testing::Test {
protected:
    UtilsData() {
        Template::Scripts::Utils::RegisterUtilsComponents(components);
        Template::Scripts::Utils::RegisterUtilsConfigs(configs);
    }

    // Adds the component named in data and sets one of its fields as a loader would.
    Engine::Component& Make(const std::string& type) {
        // The type must be registered, since the result of Find is used without a check. The new
        // object takes the type's name.
        return components.Find(type)->create(scene.CreateObject(type));
    }
    void Set(Engine::Component& c, const std::string& type, const std::string& field,
             Engine::FieldValue value) {
        const auto* entry = components.Find(type)->FindField(field);
        // A fatal assertion needs a function that returns void, and it leaves this helper only;
        // the calling test goes on.
        ASSERT_NE(entry, nullptr) << type << "." << field;
        entry->set(c, value);
    }

    Engine::ComponentRegistry components;
    Engine::ConfigRegistry configs;
    Engine::Runtime runtime;
    // Declared after runtime, because the reference is taken from it during construction.
    Engine::Scene& scene = runtime.OpenEmptyScene();
};
}  // namespace

TEST_F(UtilsData, ScenesCanNameEveryUtilityComponent) {
    for (const char* name : {"RoundMesh", "RoundMeshV2", "FPSDisplay", "BasicCameraController",
                             "Hammer", "BotDisable", "RestartSceneUtilSystem", "ClearPrefs"}) {
        ASSERT_TRUE(components.Contains(name)) << name;
        // Reading the name back through the component shows that it was attached to the object
        // passed to create.
        EXPECT_EQ(components.Find(name)->create(scene.CreateObject(name)).GetGameObject().GetName(),
                  name);
    }
}

TEST_F(UtilsData, ShaderFeedersTakeTheirCentreMaterialAndValuesFromData) {
    Engine::GameObject& center = scene.CreateObject("Center");
    auto& renderer = scene.CreateObject("Mesh").AddComponent<Engine::MeshRenderer>();
    auto& v1 = static_cast<RoundMesh&>(Make("RoundMesh"));
    Set(v1, "RoundMesh", "Center", {&center});
    // The field is given a renderer as a plain component, and what ends up in Material is that
    // renderer's shared material.
    Set(v1, "RoundMesh", "Material", {static_cast<Engine::Component*>(&renderer)});
    Set(v1, "RoundMesh", "Power", {0.5f});
    Set(v1, "RoundMesh", "Direction", {glm::vec3(0, 0, 1)});
    EXPECT_EQ(v1.Center.Get(), &center);
    EXPECT_EQ(v1.Material, renderer.sharedMaterial);
    EXPECT_EQ(v1.Power, 0.5f);
    EXPECT_EQ(v1.Direction, glm::vec3(0, 0, 1));

    auto& v2 = static_cast<RoundMeshV2&>(Make("RoundMeshV2"));
    // A null component is a valid value here and leaves the material null.
    Set(v2, "RoundMeshV2", "Material", {static_cast<Engine::Component*>(nullptr)});
    Set(v2, "RoundMeshV2", "Offset", {-2.0f});
    EXPECT_EQ(v2.Material, nullptr);
    EXPECT_EQ(v2.Offset, -2.0f);

    auto& pan = static_cast<Template::Scripts::Utils::BasicCameraController&>(
        Make("BasicCameraController"));
    Set(pan, "BasicCameraController", "Speed", {3.0f});
    EXPECT_EQ(pan.Speed, 3.0f);
}

TEST_F(UtilsData, AGradientAssetReadsItsKeysAndMode) {
    const auto info = configs.Find("GradientObject");
    ASSERT_NE(info, nullptr);
    const std::shared_ptr<Engine::ConfigAsset> asset = info->create();
    // Looks the setter up by field name. An unknown name records a failure and lets the test
    // continue.
    auto set = [&](const std::string& field, Engine::FieldValue value) {
        for (const auto& f : info->fields) {
            if (f.name == field) {
                f.set(*asset, value);
                return;
            }
        }
        ADD_FAILURE() << "no field " << field;
    };
    using List = Engine::FieldValue::List;
    set("colorKeys", {List{{glm::vec4(1, 0, 0, 0)}, {glm::vec4(0, 0, 1, 1)}}});
    set("alphaKeys", {List{{glm::vec2(1, 0)}, {glm::vec2(0, 1)}}});
    // A reference into the asset, so the later change of mode shows through it without fetching
    // the gradient again.
    const auto& gradient = static_cast<GradientSkybox::GradientObject&>(*asset).gradient;
    // The last number of a key is its time. Colour goes from red at 0 to blue at 1 and alpha from
    // 1 to 0, so halfway gives half of each.
    EXPECT_EQ(gradient.Evaluate(0.5f), glm::vec4(0.5f, 0, 0.5f, 0.5f));
    set("mode", {1});
    // Mode 1 does not blend: at 0.5 the result is the value of the following key, blue with alpha
    // 0.
    EXPECT_EQ(gradient.Evaluate(0.5f), glm::vec4(0, 0, 1, 0));
}
