#pragma once

#include <glm/glm.hpp>

namespace Engine {

// A vertex of a flat textured shape (UI, sprites, particles, text). `mode` 0 multiplies the
// texture's colour; 1 reads the texture's red channel as coverage, as the font atlas stores it.
struct QuadVertex {
    glm::vec3 position{0.0f};
    glm::vec2 uv{0.0f};
    glm::vec4 color{1.0f};
    float mode = 0.0f;
};

}  // namespace Engine
