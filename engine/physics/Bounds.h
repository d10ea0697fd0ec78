/*
 * Holds a box as two opposite corners and derives its centre, size and point test from them.
 */
#pragma once

#include <glm/glm.hpp>

namespace Engine {

// An axis-aligned box in world space.
struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    [[nodiscard]] glm::vec3 GetCenter() const noexcept { return (min + max) * 0.5f; }
    [[nodiscard]] glm::vec3 GetSize() const noexcept { return max - min; }
    // Points on the faces count as inside.
    [[nodiscard]] bool Contains(glm::vec3 p) const noexcept {
        return glm::all(glm::greaterThanEqual(p, min)) && glm::all(glm::lessThanEqual(p, max));
    }
};

}  // namespace Engine
