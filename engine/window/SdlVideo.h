#pragma once

#include <string>

namespace Engine {

// SDL's video part, started for as long as this lives.
class SdlVideo {
public:
    // Throws RenderError with SDL's reason when no video driver starts.
    SdlVideo();
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    // The driver in use ("x11", "wayland", "offscreen", ...).
    [[nodiscard]] static std::string GetDriver();
    // True when windows can be shown to someone: a display driver, not an offscreen one.
    [[nodiscard]] static bool HasDisplay();
};

}  // namespace Engine
