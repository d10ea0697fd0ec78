#pragma once

#include <glm/glm.hpp>

namespace MUtils::ExtensionMethods {

// Random colours.
class ColorExtensionMethods {
public:
    ColorExtensionMethods() = delete;

    // A random point on the unit sphere, times 3, each component limited to [minClamp, 1], as
    // red, green and blue with alpha 1. The given colour is not read.
    [[nodiscard]] static glm::vec4 MakeRandomColor(glm::vec4 color, float minClamp = 0.0f) noexcept;
};

}  // namespace MUtils::ExtensionMethods
