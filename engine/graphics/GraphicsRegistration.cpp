/*
 * Registers MeshRenderer by name with its editable properties; color and shader go through setters
 * because they live in the renderer's material, while mesh and enabled bind straight to its
 * members.
 */
#include "engine/graphics/GraphicsRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/graphics/MeshRenderer.h"

namespace Engine {

void RegisterGraphicsComponents(ComponentRegistry& registry) {
    registry.Register<MeshRenderer>("MeshRenderer")
        .Enum("mesh", &MeshRenderer::mesh, {"Box", "Sphere", "Capsule", "Cylinder", "Plane"})
        .ColourProperty("color", [](MeshRenderer& r, glm::vec4 c) { r.material().color = c; })
        .Property<std::string>("shader",
                               [](MeshRenderer& r, std::string s) { r.material().shader = s; })
        .Field("enabled", &MeshRenderer::enabled);
}

}  // namespace Engine
