/*
 * Collects labels in one static list, stamped with the number of the frame that last added to it.
 */
#include "engine/ui/Gui.h"

#include <cstdint>
#include <string>

#include "engine/core/Time.h"

namespace Engine::Gui {
namespace {

std::vector<GuiLabel>& GetFrame() noexcept {
    static std::vector<GuiLabel> labels;
    return labels;
}

std::uint64_t& GetFrameNumber() noexcept {
    static std::uint64_t frame = 0;
    return frame;
}

}  // namespace

void Label(const Rect& rect, std::string_view text) {
    Label(rect, text, glm::vec4(1.0f));
}

void Label(const Rect& rect, std::string_view text, glm::vec4 color, float fontSize) {
    const std::uint64_t now = Time::GetFrameCount();
    // The first label of a new frame empties the list; a frame that asks for none leaves the
    // earlier labels in it until Clear is called.
    if (now != GetFrameNumber()) {
        GetFrame().clear();
        GetFrameNumber() = now;
    }
    GetFrame().push_back({rect, std::string(text), color, fontSize});
}

const std::vector<GuiLabel>& GetLabels() noexcept {
    return GetFrame();
}

void Clear() noexcept {
    GetFrame().clear();
}

}  // namespace Engine::Gui
