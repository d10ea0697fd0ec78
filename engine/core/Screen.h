#pragma once
// The screen the game draws to, and the kind of device it runs on. Both are settings of the run,
// so that the phone paths run and are tested on a desktop.

namespace Engine {

enum class PlatformKind { Desktop, Phone };

// What a run knows of its screen; each runtime has its own (RuntimeServices::GetScreen).
struct ScreenState {
    int width = 1080;
    int height = 1920;
    PlatformKind platform = PlatformKind::Desktop;

    [[nodiscard]] int GetWidth() const noexcept { return width; }
    [[nodiscard]] int GetHeight() const noexcept { return height; }
    // Sizes below one pixel count as one.
    void SetSize(int newWidth, int newHeight) noexcept {
        width = newWidth < 1 ? 1 : newWidth;
        height = newHeight < 1 ? 1 : newHeight;
    }
    [[nodiscard]] PlatformKind GetPlatform() const noexcept { return platform; }
    void SetPlatform(PlatformKind kind) noexcept { platform = kind; }
    [[nodiscard]] bool IsPhone() const noexcept { return platform == PlatformKind::Phone; }
};

}  // namespace Engine
