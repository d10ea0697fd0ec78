#pragma once
// Draws a mesh made in code with a material. Objects that share mesh and material draw together.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/visuals/Material.h"

namespace Engine {

// Cone: 2 tall and 1 across along Y, its tip up. Torus: a ring 1 across and 0.3 thick in XZ.
enum class MeshKind { Box, Sphere, Capsule, Cylinder, Plane, Cone, Torus };

class MeshRenderer : public Component {
public:
    MeshKind mesh = MeshKind::Box;
    // Shared between renderers; a renderer that needs its own copy takes one with OwnMaterial().
    std::shared_ptr<Material> sharedMaterial = std::make_shared<Material>();
    bool enabled = true;

    // The renderer's own material: copied from the shared one on first use, as per-object tints
    // need.
    Material& GetMaterial() {
        if (!_ownsCopy) {
            sharedMaterial = std::make_shared<Material>(*sharedMaterial);
            _ownsCopy = true;
        }
        return *sharedMaterial;
    }

private:
    bool _ownsCopy = false;
};

}  // namespace Engine
