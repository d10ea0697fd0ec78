#pragma once
// A visible UI element (image or text): its colour and whether the UI ray cast can hit it.

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace Engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    // A disabled graphic is neither drawn nor hit, while its object stays active.
    bool enabled = true;
    bool raycastTarget = true;

    // The layout rectangle on the same object, or nullptr.
    [[nodiscard]] RectTransform* GetRectTransform() const;
    // The nearest canvas at or above this element, or nullptr.
    [[nodiscard]] Canvas* GetCanvas() const;
    // Enabled, on an active object, under canvases that are all enabled.
    [[nodiscard]] bool IsShown() const;
};

}  // namespace Engine
