#include "app/web/WebCanvas.h"

#include <algorithm>
#include <cmath>

#include <emscripten/html5.h>

namespace Wallsmash {

void WebCanvas::Follow() {
    double viewWidth = 0.0;
    double viewHeight = 0.0;
    emscripten_get_element_css_size("#stage", &viewWidth, &viewHeight);
    viewWidth = std::max(viewWidth, 1.0);
    viewHeight = std::max(viewHeight, 1.0);
    // The whole viewport, whatever its shape: the game's UI scales to fit it and its camera frames
    // the wall in the room the panel leaves.
    const glm::ivec2 css{static_cast<int>(std::floor(viewWidth)),
                         static_cast<int>(std::floor(viewHeight))};
    const double ratio = std::max(emscripten_get_device_pixel_ratio(), 1.0);
    const glm::ivec2 pixels{static_cast<int>(std::lround(css.x * ratio)),
                            static_cast<int>(std::lround(css.y * ratio))};
    if (css == _css && pixels == _pixels) {
        return;
    }
    _css = css;
    _pixels = pixels;
    // SDL learns the size it scales mouse positions by; the canvas gets exact sizes of ours,
    // whatever pixel ratio SDL saw when the window was made.
    SDL_SetWindowSize(_window, css.x, css.y);
    emscripten_set_canvas_element_size("#canvas", pixels.x, pixels.y);
    emscripten_set_element_css_size("#canvas", css.x, css.y);
}

}  // namespace Wallsmash
