#pragma once

#include <array>

#include <glm/glm.hpp>

namespace Engine {

class Transform;

// The eight corners of a box given in an object's local space, in world space. Corner i has the
// box's +X side when bit 0 of i is set, +Y for bit 1 and +Z for bit 2.
using BoxCorners = std::array<glm::vec3, 8>;

[[nodiscard]] BoxCorners WorldBoxCorners(const Transform& transform, glm::vec3 center,
                                         glm::vec3 size) noexcept;

}  // namespace Engine
