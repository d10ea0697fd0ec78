#pragma once

#include <vector>

#include <SDL2/SDL.h>
#include <glm/glm.hpp>

#include "engine/input/InputBackend.h"

namespace Engine {

// Input from SDL events: the game's loop hands every event to Feed, and the frame's Collect takes
// what arrived since the last frame. Positions become drawable pixels from the lower left.
class SdlInputBackend final : public InputBackend {
public:
    // Sizes of the window (event units) and of its drawable (pixels), for converting positions.
    void SetSizes(glm::ivec2 window, glm::ivec2 drawable) noexcept {
        _window = window;
        _drawable = drawable;
    }
    void Feed(const SDL_Event& event);
    void Collect(const FrameClock& clock, std::vector<InputEvent>& events) override;

private:
    [[nodiscard]] glm::vec2 FromWindow(int x, int y) const noexcept;
    [[nodiscard]] glm::vec2 FromTouch(float x, float y) const noexcept;

    glm::ivec2 _window{1, 1};
    glm::ivec2 _drawable{1, 1};
    std::vector<InputEvent> _pending;
};

}  // namespace Engine
