#pragma once

#include <glm/glm.hpp>

namespace MCorvelUtils::ExtensionMethods {

// Which way the pointer has gone from where it was pressed.
class InputExtensionMethods {
public:
    InputExtensionMethods() = delete;

    // Per axis: 1 when the pointer is now beyond the click point, -1 when short of it, 0 when
    // level with it.
    [[nodiscard]] static glm::vec2 GetDragDirection(glm::vec2 clickPoint) noexcept;
};

}  // namespace MCorvelUtils::ExtensionMethods
