/*
 * Looks up the components a graphic depends on and decides whether it is shown.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform* Graphic::GetRectTransform() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::GetCanvas() const {
    return GetGameObject().GetComponentInParent<Canvas>();
}

bool Graphic::IsShown() const {
    if (!enabled || !IsAlive() || !GetGameObject().IsActiveInHierarchy()) {
        return false;
    }
    bool underCanvas = false;
    // The walk goes on to the root instead of stopping at the nearest canvas, because a disabled
    // canvas further up hides the graphic too.
    for (const Transform* t = &GetTransform(); t != nullptr; t = t->GetParent()) {
        for (const Canvas* c : t->GetGameObject().GetComponents<Canvas>()) {
            if (!c->enabled) {
                return false;
            }
            underCanvas = true;
        }
    }
    return underCanvas;
}

}  // namespace Engine
