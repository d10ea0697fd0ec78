/*
 * Counts frames over unscaled time in Update and draws the latest average in OnGui, so slowed game
 * time does not change the figure.
 */
#include "app/window/FrameRateLabel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Gui.h"

namespace Wallsmash {

void FrameRateLabel::Update() {
    ++_frames;
    _seconds += GetServices().GetClock().GetUnscaledDeltaTime();
    // Renewed twice a second, so that the figure can be read; until then, the average so far.
    if (_seconds > 0.0f && (!_settled || _seconds >= 0.5f)) {
        // 30 frames in 0.5 seconds show as 60.
        _shown = static_cast<float>(_frames) / _seconds;
    }
    if (_seconds >= 0.5f) {
        _frames = 0;
        _seconds = 0.0f;
        _settled = true;
    }
}

void FrameRateLabel::OnGui() {
    const float size =
        std::max(14.0f, static_cast<float>(GetServices().GetScreen().GetHeight()) / 48.0f);
    // Measured from the bottom: a height of 960 gives size 20 and a box from 928 to 956, 4 below
    // the top edge.
    const Engine::Rect rect{size * 0.6f,
                            static_cast<float>(GetServices().GetScreen().GetHeight()) - size * 1.6f,
                            size * 10.0f, size * 1.4f};
    GetServices().Get<Engine::Gui>().Label(
        rect, std::to_string(static_cast<int>(std::lround(_shown))) + " FPS",
        {1.0f, 1.0f, 1.0f, 0.85f}, size);
}

}  // namespace Wallsmash
