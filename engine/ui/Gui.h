#pragma once
// Immediate-mode UI of one run: components ask for labels from OnGui
// (`GetServices().Get<Gui>().Label(...)`), and the renderer draws what was asked for in that frame
// once the frame's UI pass is over.

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/GuiLabel.h"
#include "engine/ui/Rect.h"

namespace Engine {

class RuntimeServices;
struct FrameClock;

class Gui {
public:
    explicit Gui(RuntimeServices& services);

    void Label(const Rect& rect, std::string_view text);
    void Label(const Rect& rect, std::string_view text, glm::vec4 color, float fontSize = 20.0f);

    // The labels asked for in the run's current frame; a label from an earlier frame is dropped
    // as soon as a later frame asks for one, so a run without a renderer keeps only one frame's
    // worth.
    [[nodiscard]] const std::vector<GuiLabel>& GetLabels() const noexcept { return _labels; }
    void Clear() noexcept { _labels.clear(); }

private:
    const FrameClock* _clock;
    std::vector<GuiLabel> _labels;
    std::uint64_t _frame = 0;
};

}  // namespace Engine
