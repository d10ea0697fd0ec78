#pragma once
// The page's canvas, kept to the browser's whole viewport (a phone held upright or turned, a wide
// desktop window) at the device's pixel ratio.

#include <SDL2/SDL.h>
#include <glm/glm.hpp>

namespace Wallsmash {

class WebCanvas {
public:
    explicit WebCanvas(SDL_Window* window) noexcept : _window(window) {}

    // Resizes the canvas when the viewport, a turn of the phone or the pixel ratio changed it.
    void Follow();
    // The canvas on the page, in CSS pixels, as SDL reports mouse positions.
    [[nodiscard]] glm::ivec2 GetCssSize() const noexcept { return _css; }
    // The pixels drawn into.
    [[nodiscard]] glm::ivec2 GetPixelSize() const noexcept { return _pixels; }

private:
    SDL_Window* _window;
    glm::ivec2 _css{0};
    glm::ivec2 _pixels{0};
};

}  // namespace Wallsmash
