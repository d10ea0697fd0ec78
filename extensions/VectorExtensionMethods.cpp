/*
 * Computes nearest points, midpoints, distances and opposite directions from the arguments alone,
 * keeping no state.
 */
#include "extensions/VectorExtensionMethods.h"

#include <limits>

#include "engine/core/Transform.h"

namespace MCorvelUtils::ExtensionMethods {

glm::vec3 VectorExtensionMethods::GetClosest(glm::vec3 position,
                                             std::span<const glm::vec3> otherPositions) noexcept {
    glm::vec3 closest(0.0f);
    // Infinity lets the first point at a finite distance win; a point with a NaN coordinate
    // compares false and is passed over.
    float best = std::numeric_limits<float>::infinity();
    for (const glm::vec3& other : otherPositions) {
        const glm::vec3 offset = other - position;
        // Squared distances rank the same as distances and spare a root: from the origin, (3, 0,
        // 0) gives 9 and (0, 2, 0) gives 4, so the second wins.
        const float squared = glm::dot(offset, offset);
        if (squared < best) {
            best = squared;
            closest = other;
        }
    }
    return closest;
}

glm::vec3 VectorExtensionMethods::GetMidPoint(glm::vec3 first, glm::vec3 second) noexcept {
    return (first + second) * 0.5f;
}

glm::vec3 VectorExtensionMethods::down(const Engine::Transform& transform) noexcept {
    return -transform.GetUp();
}

glm::vec3 VectorExtensionMethods::left(const Engine::Transform& transform) noexcept {
    return -transform.GetRight();
}

glm::vec3 VectorExtensionMethods::backward(const Engine::Transform& transform) noexcept {
    return -transform.GetForward();
}

float VectorExtensionMethods::GetDistanceTo(glm::vec3 first, glm::vec3 second) noexcept {
    return glm::distance(first, second);
}

}  // namespace MCorvelUtils::ExtensionMethods
