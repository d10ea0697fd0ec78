#include "framework/utils/InputNormalized.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace Template::Scripts::InputHelper {

glm::vec2 InputNormalized::GetMousePos() noexcept {
    // The screen is never smaller than one pixel, so this cannot divide by zero.
    const glm::vec2 screen(static_cast<float>(Engine::Screen::GetWidth()),
                           static_cast<float>(Engine::Screen::GetHeight()));
    return Engine::Input::GetMousePosition() / screen;
}

}  // namespace Template::Scripts::InputHelper
