#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

bool Graphic::IsShown() const {
    if (!enabled || !IsAlive() || !gameObject().activeInHierarchy()) {
        return false;
    }
    bool underCanvas = false;
    for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
        for (const Canvas* c : t->gameObject().GetComponents<Canvas>()) {
            if (!c->enabled) {
                return false;
            }
            underCanvas = true;
        }
    }
    return underCanvas;
}

}  // namespace Engine
