/*
 * Binds the components that draw or light the 3D scene to the names that data uses for them. It
 * follows one pattern: a chain per type, with member pointers for plain fields and lambdas for
 * values held inside another object. Numeric limits are attached only to the sprite size and the
 * character height; the other fields are registered without one.
 */
#include "engine/visuals/GraphicsRegistration.h"

#include "engine/registry/ComponentRegistry.h"
#include "engine/registry/FieldRange.h"
#include "engine/visuals/CharacterModel.h"
#include "engine/visuals/DirectionalLight.h"
#include "engine/visuals/MeshRenderer.h"
#include "engine/visuals/SkyRenderer.h"
#include "engine/visuals/SpriteRenderer.h"

namespace Engine {
namespace {

// One range serves both the width and the height of a sprite, which is why its message comes from
// GetComponentRule, while the single character height uses GetRule.
constexpr FieldRange kSpriteSize{0.0, 10000.0};
constexpr FieldRange kCharacterHeight{0.0, 100.0};

}  // namespace

void RegisterGraphicsComponents(ComponentRegistry& registry) {
    // Colour and shader belong to the renderer's material, not to the renderer, so they are set
    // through GetMaterial(). The mesh names must keep to the order of the mesh enumerators.
    registry.Register<MeshRenderer>("MeshRenderer")
        .Enum("mesh", &MeshRenderer::mesh,
              {"Box", "Sphere", "Capsule", "Cylinder", "Plane", "Cone", "Torus"})
        .ColourProperty("color", [](MeshRenderer& r, glm::vec4 c) { r.GetMaterial().color = c; })
        .Property<std::string>("shader",
                               [](MeshRenderer& r, std::string s) { r.GetMaterial().shader = s; })
        .Field("enabled", &MeshRenderer::enabled);
    // The two gradient colours sit in a nested struct that a pointer to a SkyRenderer member
    // cannot reach directly, hence the lambdas.
    registry.Register<SkyRenderer>("SkyRenderer")
        .ColourProperty("top", [](SkyRenderer& s, glm::vec4 c) { s.gradient.top = c; })
        .ColourProperty("bottom", [](SkyRenderer& s, glm::vec4 c) { s.gradient.bottom = c; })
        .Field("fog", &SkyRenderer::fog)
        .Colour("fogColor", &SkyRenderer::fogColor)
        .Field("fogStart", &SkyRenderer::fogStart)
        .Field("fogEnd", &SkyRenderer::fogEnd)
        .Field("ambientSky", &SkyRenderer::ambientSky)
        .Field("ambientGround", &SkyRenderer::ambientGround);
    // This colour has three components and no alpha, and is registered as a plain field, unlike
    // the four-component colours of CharacterModel.
    registry.Register<DirectionalLight>("DirectionalLight")
        .Field("color", &DirectionalLight::color)
        .Field("intensity", &DirectionalLight::intensity);
    registry.Register<SpriteRenderer>("SpriteRenderer")
        .Field("picture", &SpriteRenderer::picture)
        .Colour("color", &SpriteRenderer::color)
        .Field("size", &SpriteRenderer::size)
        .Require<glm::vec2>(kSpriteSize, kSpriteSize.GetComponentRule())
        .Field("faceCamera", &SpriteRenderer::faceCamera)
        .Field("fillAmount", &SpriteRenderer::fillAmount)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder)
        .Field("enabled", &SpriteRenderer::enabled);
    // The height is limited before the object's scale comes in, so a scaled object can still stand
    // taller than the upper bound: height 100 at scale 2 gives 200 world units.
    registry.Register<CharacterModel>("CharacterModel")
        .Colour("bodyColor", &CharacterModel::bodyColor)
        .Colour("accentColor", &CharacterModel::accentColor)
        .Colour("skinColor", &CharacterModel::skinColor)
        .Colour("toolColor", &CharacterModel::toolColor)
        .Field("height", &CharacterModel::height)
        .Require<float>(kCharacterHeight, kCharacterHeight.GetRule())
        .Field("enabled", &CharacterModel::enabled);
}

}  // namespace Engine
