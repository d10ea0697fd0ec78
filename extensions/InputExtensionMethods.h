#pragma once

#include <glm/glm.hpp>

namespace Engine {
class InputState;
}

namespace MCorvelUtils::ExtensionMethods {

// Which way the pointer has gone from where it was pressed.
class InputExtensionMethods {
public:
    InputExtensionMethods() = delete;

    // Per axis: 1 when the pointer is now beyond the click point, -1 when short of it, 0 when
    // level with it.
    // The pointer as the run's input state has it (`services.Get<Engine::InputState>()`).
    [[nodiscard]] static glm::vec2 GetDragDirection(glm::vec2 clickPoint,
                                                    const Engine::InputState& input) noexcept;
};

}  // namespace MCorvelUtils::ExtensionMethods
