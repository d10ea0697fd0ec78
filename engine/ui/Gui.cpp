/*
 * Collects the labels asked for during a frame, using the run's frame counter to tell when a new
 * frame's list begins.
 */
#include "engine/ui/Gui.h"

#include <string>

#include "engine/core/RuntimeServices.h"

namespace Engine {

Gui::Gui(RuntimeServices& services) : _clock(&services.GetClock()) {}

void Gui::Label(const Rect& rect, std::string_view text) {
    Label(rect, text, glm::vec4(1.0f));
}

void Gui::Label(const Rect& rect, std::string_view text, glm::vec4 color, float fontSize) {
    const std::uint64_t now = _clock->frameCount;
    // Only the first label of a new frame clears the list; later ones in that frame append.
    if (now != _frame) {
        _labels.clear();
        _frame = now;
    }
    _labels.push_back({rect, std::string(text), color, fontSize});
}

}  // namespace Engine
