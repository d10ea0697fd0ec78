#include "engine/ui/Gui.h"

#include <cstdint>
#include <string>

#include "engine/core/Time.h"

namespace Engine::Gui {
namespace {

std::vector<GuiLabel>& Frame() noexcept {
    static std::vector<GuiLabel> labels;
    return labels;
}

std::uint64_t& FrameNumber() noexcept {
    static std::uint64_t frame = 0;
    return frame;
}

}  // namespace

void Label(const Rect& rect, std::string_view text) {
    Label(rect, text, glm::vec4(1.0f));
}

void Label(const Rect& rect, std::string_view text, glm::vec4 color, float fontSize) {
    const std::uint64_t now = Time::GetFrameCount();
    if (now != FrameNumber()) {
        Frame().clear();
        FrameNumber() = now;
    }
    Frame().push_back({rect, std::string(text), color, fontSize});
}

const std::vector<GuiLabel>& Labels() noexcept {
    return Frame();
}

void Clear() noexcept {
    Frame().clear();
}

}  // namespace Engine::Gui
