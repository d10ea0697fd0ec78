#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace Engine {

// A box, placed by its object's transform, whose upward faces are ground that agents walk on.
class NavMeshSurface : public Component {
public:
    NavMeshSurface() = default;
    NavMeshSurface(glm::vec3 center, glm::vec3 size) noexcept : center(center), size(size) {}

    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
};

}  // namespace Engine
