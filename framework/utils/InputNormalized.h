#pragma once

#include <glm/glm.hpp>

namespace Engine {
class RuntimeServices;
}

namespace Template::Scripts::InputHelper {

// The pointer position in screen fractions: (0, 0) the lower-left, (1, 1) the upper-right corner.
class InputNormalized {
public:
    InputNormalized() = delete;

    [[nodiscard]] static glm::vec2 GetMousePos(Engine::RuntimeServices& services);
};

}  // namespace Template::Scripts::InputHelper
