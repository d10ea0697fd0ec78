/*
 * Computes where a UI element lies by walking up its ancestors to a canvas, or to the bare screen,
 * and applying anchors, pivot and scale on the way back down. Place and ParentPlacement call each
 * other, one level of the tree per round. Every query repeats the walk, so results follow the
 * current fields and cost grows with depth.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

// A rectangle in an element's own units and the map from those units to screen pixels.
struct Placement {
    Rect local;
    glm::vec2 offset{0.0f};
    glm::vec2 scale{1.0f};

    // Maps both corners and sorts them, because a negative scale swaps them: local -50..50 at
    // offset 200 and scale -1 gives 250 and 150, returned as 150 with width 100.
    [[nodiscard]] Rect GetOnScreenRect() const noexcept {
        const glm::vec2 a = offset + scale * local.GetMin();
        const glm::vec2 b = offset + scale * local.GetMax();
        const glm::vec2 lo = glm::min(a, b);
        const glm::vec2 hi = glm::max(a, b);
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
};

Placement CanvasPlacement(const Canvas* canvas, const GameObject& object) {
    // Without a canvas the element is laid out in the screen's pixels, at offset 0 and scale 1.
    if (canvas == nullptr) {
        const ScreenState& screen = object.GetScene().GetServices().GetScreen();
        return {Rect{0.0f, 0.0f, static_cast<float>(screen.GetWidth()),
                     static_cast<float>(screen.GetHeight())}};
    }
    const float scale = canvas->GetScaleFactor();
    return {canvas->GetRect(), glm::vec2(0.0f), glm::vec2(scale)};
}

Placement Place(const RectTransform& element);

// Ancestors with neither component are skipped, and their scale is not applied. The canvas test
// comes first, so an object with both components counts as a canvas.
Placement ParentPlacement(const GameObject& object) {
    for (const Transform* t = object.GetTransform().GetParent(); t != nullptr; t = t->GetParent()) {
        const GameObject& ancestor = t->GetGameObject();
        if (const auto* canvas = ancestor.GetComponent<Canvas>()) {
            return CanvasPlacement(canvas, object);
        }
        if (const auto* parent = ancestor.GetComponent<RectTransform>()) {
            return Place(*parent);
        }
    }
    return CanvasPlacement(nullptr, object);
}

Placement Place(const RectTransform& element) {
    const GameObject& object = element.GetGameObject();
    // A canvas object fills the screen whatever its own RectTransform fields say.
    if (const auto* canvas = object.GetComponent<Canvas>()) {
        return CanvasPlacement(canvas, object);
    }
    const Placement parent = ParentPlacement(object);
    const glm::vec2 parentSize = parent.local.GetSize();
    const glm::vec2 boxMin = parent.local.GetMin() + element.anchorMin * parentSize;
    const glm::vec2 boxMax = parent.local.GetMin() + element.anchorMax * parentSize;
    // In a 1000 x 500 canvas at scale 2, centred anchors make the box a point at (500, 250). With
    // sizeDelta 100 x 100, a centred pivot and no offset, local is -50..50 on both axes, the pivot
    // lands at pixel (1000, 500), and the screen rectangle runs from (900, 400) to (1100, 600).
    const glm::vec2 size = boxMax - boxMin + element.sizeDelta;
    const glm::vec2 pivotInParent =
        boxMin + (boxMax - boxMin) * element.pivot + element.anchoredPosition;
    const glm::vec3 ownScale = object.GetTransform().GetLocalScale();
    Placement placed;
    placed.local = Rect{-element.pivot.x * size.x, -element.pivot.y * size.y, size.x, size.y};
    // The pivot is placed with the parent's scale alone. The element's own scale enters only in
    // the next line, so scaling leaves the pivot where it is.
    placed.offset = parent.offset + parent.scale * pivotInParent;
    placed.scale = parent.scale * glm::vec2(ownScale.x, ownScale.y);
    return placed;
}

}  // namespace

Rect RectTransform::GetRect() const {
    return Place(*this).local;
}

Rect RectTransform::GetScreenRect() const {
    return Place(*this).GetOnScreenRect();
}

Canvas* RectTransform::GetCanvas() const {
    return GetGameObject().GetComponentInParent<Canvas>();
}

void RectTransform::SetSize(glm::vec2 size) {
    // With anchors 0 and 1 in a parent 1000 wide, a width of 800 stores a sizeDelta of -200. The
    // result holds for the parent's present size; a stretched element still follows later changes.
    const glm::vec2 boxSize =
        ParentPlacement(GetGameObject()).local.GetSize() * (anchorMax - anchorMin);
    sizeDelta = size - boxSize;
}

void RectTransform::SetAnchoredRect(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) noexcept {
    anchorMin = anchor;
    anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

}  // namespace Engine
