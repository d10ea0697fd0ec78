#pragma once
// The screen the game draws to, and the kind of device it runs on. Both are settings, so that the
// phone paths run and are tested on a desktop.

namespace Engine {

enum class PlatformKind { Desktop, Phone };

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
