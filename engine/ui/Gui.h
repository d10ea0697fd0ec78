#pragma once
// Immediate-mode UI: components call these from OnGui, and the renderer draws what was asked for
// in that frame once the frame's UI pass is over.

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/GuiLabel.h"
#include "engine/ui/Rect.h"

namespace Engine::Gui {

void Label(const Rect& rect, std::string_view text);
void Label(const Rect& rect, std::string_view text, glm::vec4 color, float fontSize = 20.0f);

// The labels asked for in the current frame; a label from an earlier frame is dropped as soon as
// a later frame asks for one, so a run without a renderer keeps only one frame's worth.
[[nodiscard]] const std::vector<GuiLabel>& GetLabels() noexcept;
void Clear() noexcept;

}  // namespace Engine::Gui
