/*
 * Computes a local box's corners and carries each through the object's matrix, so a rotated box
 * keeps its true shape.
 */
#include "engine/navigation/BoxCorners.h"

#include "engine/core/Transform.h"

namespace Engine {

BoxCorners WorldBoxCorners(const Transform& transform, glm::vec3 center, glm::vec3 size) noexcept {
    const glm::mat4 toWorld = transform.GetLocalToWorldMatrix();
    const glm::vec3 half = size * 0.5f;
    BoxCorners corners{};
    for (int i = 0; i < 8; ++i) {
        // Corner 5 is binary 101, which gives +X, -Y and +Z.
        const glm::vec3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f,
                             (i & 4) ? 1.0f : -1.0f);
        corners[static_cast<std::size_t>(i)] =
            glm::vec3(toWorld * glm::vec4(center + sign * half, 1.0f));
    }
    return corners;
}

}  // namespace Engine
