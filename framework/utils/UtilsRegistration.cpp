/*
 * Binds the text names used in scene and configuration data to component and asset types and to
 * the members they fill. Field entries point straight at a member, while Property entries run a
 * setter that converts the data's form into the member's. The names are plain strings, independent
 * of the C++ identifiers, so renaming a member leaves existing data readable, but changing a
 * string does not.
 */
#include "framework/utils/UtilsRegistration.h"

#include <vector>

#include <glm/glm.hpp>

#include "engine/visuals/MeshRenderer.h"
#include "engine/registry/ComponentRegistry.h"
#include "engine/registry/ConfigRegistry.h"
#include "framework/utils/BasicCameraController.h"
#include "framework/utils/BotDisable.h"
#include "framework/utils/ClearPrefs.h"
#include "framework/utils/FPSDisplay.h"
#include "framework/utils/GradientObject.h"
#include "framework/utils/Hammer.h"
#include "framework/utils/RestartSceneUtilSystem.h"
#include "framework/utils/RoundMesh.h"
#include "framework/utils/RoundMeshV2.h"

namespace Template::Scripts::Utils {
namespace {
using Effects::Shaders::RoundMesh;
using Effects::Shaders::RoundMeshV2;
using GradientSkybox::Gradient;
using GradientSkybox::GradientObject;

// Materials are not assets of their own: data names the renderer whose shared material is fed.
template <class Feeder>
void SetMaterialFrom(Feeder& feeder, const Engine::Handle<Engine::MeshRenderer>& renderer) {
    // An empty renderer handle gives a null material, which makes the feeder's Update return
    // early. The material is taken when this setter runs; a renderer given another shared material
    // afterwards is not followed.
    feeder.Material = renderer ? renderer->sharedMaterial : nullptr;
}
}  // namespace

void RegisterUtilsComponents(Engine::ComponentRegistry& registry) {
    // Material goes through a setter because the data holds a renderer handle while the member
    // holds a material pointer; the other members match their data and are bound directly.
    registry.Register<RoundMesh>("RoundMesh")
        .Field("Center", &RoundMesh::Center)
        .Property<Engine::Handle<Engine::MeshRenderer>>("Material", SetMaterialFrom<RoundMesh>)
        .Field("Power", &RoundMesh::Power)
        .Field("Direction", &RoundMesh::Direction);
    registry.Register<RoundMeshV2>("RoundMeshV2")
        .Field("Center", &RoundMeshV2::Center)
        .Property<Engine::Handle<Engine::MeshRenderer>>("Material", SetMaterialFrom<RoundMeshV2>)
        .Field("Power", &RoundMeshV2::Power)
        .Field("Offset", &RoundMeshV2::Offset);
    // Registered by name alone: no member of this type is bound to data here, unlike the camera
    // controller's Speed below.
    registry.Register<FPSDisplay>("FPSDisplay");
    registry.Register<BasicCameraController>("BasicCameraController")
        .Field("Speed", &BasicCameraController::Speed);
    registry.Register<Hammer>("Hammer");
    registry.Register<BotDisable>("BotDisable");
    registry.Register<RestartSceneUtilSystem>("RestartSceneUtilSystem");
    registry.Register<ClearPrefs>("ClearPrefs");
}

void RegisterUtilsConfigs(Engine::ConfigRegistry& registry) {
    // Colour keys are [red, green, blue, time], alpha keys [alpha, time].
    registry.Register<GradientObject>("GradientObject")
        .Property<std::vector<glm::vec4>>(
            "colorKeys",
            [](GradientObject& asset, const std::vector<glm::vec4>& keys) {
                std::vector<Gradient::ColorKey> colorKeys;
                for (const glm::vec4& k : keys) {
                    // The vec3 conversion keeps the first three components and leaves the fourth
                    // as the time: [1, 0.5, 0, 0.25] becomes the colour (1, 0.5, 0) at 0.25.
                    colorKeys.push_back({glm::vec3(k), k.w});
                }
                asset.gradient.SetKeys(std::move(colorKeys), {});
            })
        .Property<std::vector<glm::vec2>>(
            "alphaKeys",
            [](GradientObject& asset, const std::vector<glm::vec2>& keys) {
                std::vector<Gradient::AlphaKey> alphaKeys;
                for (const glm::vec2& k : keys) {
                    // The value comes first and the time second, so [0.5, 1] is alpha 0.5 at time
                    // 1.
                    alphaKeys.push_back({k.x, k.y});
                }
                asset.gradient.SetKeys({}, std::move(alphaKeys));
            })
        .EnumProperty<Gradient::Mode>(
            "mode", {"Blend", "Fixed"},
            [](GradientObject& asset, Gradient::Mode mode) { asset.gradient.mode = mode; });
}

}  // namespace Template::Scripts::Utils
