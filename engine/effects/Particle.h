#pragma once

#include <glm/glm.hpp>

namespace Engine {

// One live particle, in world space, as the renderer draws it.
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float size = 1.0f;
    glm::vec4 color{1.0f};
    float age = 0.0f;       // seconds since it was emitted
    float lifetime = 1.0f;  // seconds it lives in all
};

}  // namespace Engine
