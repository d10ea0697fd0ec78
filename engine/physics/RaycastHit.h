#pragma once

#include <glm/glm.hpp>

namespace Engine {

class Collider;

// Where a ray first met a collider. The collider is valid until the end of the frame.
struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};  // of the surface hit, unit length
    float distance = 0.0f;               // from the ray's origin
    Collider* collider = nullptr;
};

}  // namespace Engine
