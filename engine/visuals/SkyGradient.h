#pragma once

#include <glm/glm.hpp>

namespace Engine {

// A background that runs from one colour at the top of the screen to another at the bottom.
struct SkyGradient {
    glm::vec4 top{0.36f, 0.62f, 0.96f, 1.0f};
    glm::vec4 bottom{0.86f, 0.93f, 1.0f, 1.0f};

    // t = 0 at the bottom of the screen, 1 at the top.
    [[nodiscard]] glm::vec4 Evaluate(float t) const noexcept { return glm::mix(bottom, top, t); }
};

}  // namespace Engine
