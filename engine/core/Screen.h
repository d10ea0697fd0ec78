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

    // Sizes below one pixel count as one.
    void SetSize(int newWidth, int newHeight) noexcept {
        width = newWidth < 1 ? 1 : newWidth;
        height = newHeight < 1 ? 1 : newHeight;
    }
};

// The current run's screen.
namespace Screen {
[[nodiscard]] int GetWidth() noexcept;
[[nodiscard]] int GetHeight() noexcept;
void SetSize(int width, int height) noexcept;
}  // namespace Screen

namespace Platform {
[[nodiscard]] PlatformKind GetKind() noexcept;
void SetKind(PlatformKind kind) noexcept;
[[nodiscard]] inline bool IsPhone() noexcept {
    return GetKind() == PlatformKind::Phone;
}
}  // namespace Platform

}  // namespace Engine
