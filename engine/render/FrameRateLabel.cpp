/*
 * Keeps a running average of frames per second from unscaled frame times and prints it as a label
 * sized from the screen height.
 */
#include "engine/render/FrameRateLabel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Gui.h"

namespace Engine {

void FrameRateLabel::Update() {
    const float dt = Time::UnscaledDeltaTime();
    // A zero step would divide by zero. Zero in the average means no sample yet, so the first one
    // seeds it; after that 60 followed by a 30 fps frame gives 57.
    if (dt > 0.0f) {
        // Smoothed, so that the number can be read.
        _smoothed = _smoothed <= 0.0f ? 1.0f / dt : _smoothed * 0.9f + 0.1f / dt;
    }
}

void FrameRateLabel::OnGui() {
    const float size = std::max(14.0f, static_cast<float>(Screen::height()) / 48.0f);
    const Rect rect{size * 0.6f, static_cast<float>(Screen::height()) - size * 1.6f, size * 10.0f,
                    size * 1.4f};
    Gui::Label(rect, std::to_string(static_cast<int>(std::lround(_smoothed))) + " FPS",
               {1.0f, 1.0f, 1.0f, 0.85f}, size);
}

}  // namespace Engine
