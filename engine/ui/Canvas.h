#pragma once

#include <glm/glm.hpp>

#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Rect.h"

namespace Engine {

// The root of a tree of UI elements: how they reach the screen, in which order, at what scale.
class Canvas : public Component {
public:
    enum class RenderMode {
        ScreenOverlay,  // drawn over everything, in screen pixels
        WorldCamera,    // on a plane `planeDistance` in front of `worldCamera`, filling its view
    };
    enum class ScaleMode {
        ConstantPixelSize,    // one canvas unit is `constantScaleFactor` pixels
        ScaleWithScreenSize,  // scaled so that `referenceResolution` fits, see matchWidthOrHeight
    };

    RenderMode renderMode = RenderMode::ScreenOverlay;
    Handle<Camera> worldCamera;
    float planeDistance = 100.0f;
    // Higher is in front; see UiRaycast for the whole order.
    int sortingOrder = 0;
    ScaleMode scaleMode = ScaleMode::ConstantPixelSize;
    float constantScaleFactor = 1.0f;
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    enum class ScreenMatchMode {
        MatchWidthOrHeight,  // blend the width's and the height's scale by matchWidthOrHeight
        Expand,              // the smaller of the two: the reference resolution always fits
    };
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 scales by the width, 1 by the height, values between blend the two logarithmically.
    float matchWidthOrHeight = 0.0f;
    // A disabled canvas shows nothing and is not hit, while its object stays active.
    bool enabled = true;

    // Screen pixels per canvas unit.
    [[nodiscard]] float GetScaleFactor() const noexcept;
    // The canvas' own rectangle in canvas units: the whole screen, lower-left corner at (0, 0).
    [[nodiscard]] Rect GetRect() const noexcept;
    // True when drawn through a live world camera; without one a world canvas acts as an overlay.
    [[nodiscard]] bool IsPlacedByCamera() const noexcept;
    // The world point that a screen point of this canvas is drawn at; for an overlay, the screen
    // point itself at depth 0.
    [[nodiscard]] glm::vec3 ScreenToWorld(glm::vec2 screenPoint) const;
};

}  // namespace Engine
