/*
 * Reduces the pointer's offset from a click point to a sign for each axis.
 */
#include "extensions/InputExtensionMethods.h"

#include "engine/input/InputState.h"

namespace MCorvelUtils::ExtensionMethods {
namespace {
// Click 100 with pointer 140 gives 1; equal values fail both tests and give 0.
float Direction(float click, float pointer) noexcept {
    if (click > pointer) {
        return -1.0f;
    }
    return click < pointer ? 1.0f : 0.0f;
}
}  // namespace

glm::vec2 InputExtensionMethods::GetDragDirection(glm::vec2 clickPoint,
                                                  const Engine::InputState& input) noexcept {
    const glm::vec2 pointer = input.GetMousePosition();
    return {Direction(clickPoint.x, pointer.x), Direction(clickPoint.y, pointer.y)};
}

}  // namespace MCorvelUtils::ExtensionMethods
