#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenHandle.h"

namespace Project::Scripts::UI {

// Where UI elements stand on screen and how to put them at a screen point: a layout rectangle's
// anchored position is in its parent's units, which the canvas and any scaled parents stretch
// into pixels.
class UiPlacement {
public:
    UiPlacement() = delete;

    // A UI element's pivot on screen, or a scene object as the main camera sees it; nothing for a
    // scene object without a main camera.
    [[nodiscard]] static std::optional<glm::vec2> GetScreenPointOf(
        const Engine::GameObject& object);
    // The anchored position that puts the element's pivot at the screen point; nothing for an
    // object that is no UI element or sits under a parent scaled to nothing.
    [[nodiscard]] static std::optional<glm::vec2> GetAnchoredPositionAt(
        const Engine::GameObject& element, glm::vec2 screenPoint);
    // Puts the element's pivot at the screen point at once.
    static void PlaceAt(Engine::GameObject& element, glm::vec2 screenPoint);
    // Moves the element's pivot to the screen point over the seconds, through the runtime's
    // TweenManager, eased by its default; an empty handle when the element cannot go there.
    static Engine::TweenHandle MoveTo(Engine::GameObject& element, glm::vec2 screenPoint,
                                      float seconds);
    // Tweens the local scale's x and y and keeps its z, so that a flat target never squashes the
    // element's depth to nothing.
    static Engine::TweenHandle ScaleTo(Engine::GameObject& element, glm::vec2 scale, float seconds);
};

}  // namespace Project::Scripts::UI
