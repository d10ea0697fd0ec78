/*
 * Runs a button's actions on a click only if the button is clickable at that moment.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"

namespace Engine {

bool Button::IsClickable() const {
    return enabled && interactable && IsAlive() && GetGameObject().IsActiveInHierarchy();
}

bool Button::Click() {
    if (!IsClickable()) {
        return false;
    }
    onClick.Invoke();
    return true;
}

}  // namespace Engine
