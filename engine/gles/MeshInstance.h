#pragma once

#include <glm/glm.hpp>

namespace Engine {

// What the GPU reads per drawn object: where it is, its colour and its material parameters
// (x emission, y smoothness).
struct MeshInstance {
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
    glm::vec4 params{0.0f};
};

static_assert(sizeof(MeshInstance) == 6 * sizeof(glm::vec4));

}  // namespace Engine
