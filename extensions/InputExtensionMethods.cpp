/*
 * Compares a stored click point with the current pointer position, each axis on its own, and keeps
 * only the sign.
 */
#include "extensions/InputExtensionMethods.h"

#include "engine/input/Input.h"

namespace MCorvelUtils::ExtensionMethods {
namespace {
// A click at 100 gives 1 for a pointer at 140 and -1 for 60.
float Direction(float click, float pointer) noexcept {
    if (click > pointer) {
        return -1.0f;
    }
    return click < pointer ? 1.0f : 0.0f;
}
}  // namespace

glm::vec2 InputExtensionMethods::GetDragDirection(glm::vec2 clickPoint) noexcept {
    const glm::vec2 pointer = Engine::Input::GetMousePosition();
    return {Direction(clickPoint.x, pointer.x), Direction(clickPoint.y, pointer.y)};
}

}  // namespace MCorvelUtils::ExtensionMethods
