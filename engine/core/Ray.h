#pragma once

#include <glm/glm.hpp>

namespace Engine {

// A half-line in world space: where it starts and the unit direction it runs along.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    [[nodiscard]] glm::vec3 GetPoint(float distance) const noexcept {
        return origin + direction * distance;
    }
};

}  // namespace Engine
