#pragma once
// A clickable UI element: a press and a release over it (see EventSystem) invoke its actions.
// It is hit through a graphic on its object or below it.

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"

namespace Engine {

class Button : public Component {
public:
    bool interactable = true;
    // A disabled button ignores the pointer, while its object stays active.
    bool enabled = true;
    ActionList onClick;

    // Enabled, interactable and on an active object.
    [[nodiscard]] bool IsClickable() const;
    // Invokes onClick when clickable; returns whether it did.
    bool Click();
};

}  // namespace Engine
