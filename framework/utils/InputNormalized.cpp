#include "framework/utils/InputNormalized.h"

#include "engine/core/RuntimeServices.h"
#include "engine/input/InputState.h"

namespace Template::Scripts::InputHelper {

glm::vec2 InputNormalized::GetMousePos(Engine::RuntimeServices& services) {
    // The screen is never smaller than one pixel, so this cannot divide by zero.
    const glm::vec2 screen(static_cast<float>(services.GetScreen().GetWidth()),
                           static_cast<float>(services.GetScreen().GetHeight()));
    return services.Get<Engine::InputState>().GetMousePosition() / screen;
}

}  // namespace Template::Scripts::InputHelper
