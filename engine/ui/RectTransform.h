#pragma once
// The layout rectangle of a UI element, anchored in its parent's rectangle.
//
// Positions and sizes are in canvas units (screen pixels times the canvas' scale factor). The
// object's Transform keeps its own placement; only its local scale (x, y) applies here, around
// the pivot. The parent rectangle is that of the nearest ancestor with a RectTransform or a
// Canvas; a canvas' rectangle is the whole screen.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace Engine {

class Canvas;

class RectTransform : public Component {
public:
    // Corners of the anchor box, as fractions (0..1) of the parent rectangle.
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    // The point the rectangle is placed and scaled around, as a fraction of its own size.
    glm::vec2 pivot{0.5f, 0.5f};
    // Where the pivot sits, from the pivot-weighted point of the anchor box.
    glm::vec2 anchoredPosition{0.0f, 0.0f};
    // The size minus the anchor box's size.
    glm::vec2 sizeDelta{100.0f, 100.0f};

    // The rectangle in its own units, relative to the pivot (so the pivot is at (0, 0)).
    [[nodiscard]] Rect GetRect() const;
    // The rectangle in screen pixels, origin at the lower-left corner of the screen.
    [[nodiscard]] Rect GetScreenRect() const;
    [[nodiscard]] bool ContainsScreenPoint(glm::vec2 screenPoint) const {
        return GetScreenRect().Contains(screenPoint);
    }
    // The canvas this element belongs to (the nearest one at or above it), or nullptr.
    [[nodiscard]] Canvas* GetCanvas() const;

    // Keeps the anchors and sets sizeDelta so that the rectangle gets this size.
    void SetSize(glm::vec2 size);
    // Anchors at one point of the parent with this size.
    void SetAnchoredRect(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) noexcept;
};

}  // namespace Engine
