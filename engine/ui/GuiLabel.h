#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/ui/Rect.h"

namespace Engine {

// One immediate-mode label: text in a screen rectangle (pixels, origin at the lower left).
struct GuiLabel {
    Rect rect;
    std::string text;
    glm::vec4 color{1.0f};
    float fontSize = 20.0f;  // pixels
};

}  // namespace Engine
