#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace Engine {

// A box, placed by its object's transform, cut out of the walkable ground when the navigation mesh
// is built. Moving it later takes effect at the next build.
class NavMeshObstacle : public Component {
public:
    NavMeshObstacle() = default;
    NavMeshObstacle(glm::vec3 center, glm::vec3 size) noexcept : center(center), size(size) {}

    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
};

}  // namespace Engine
