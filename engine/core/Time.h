#pragma once
// Game time of the running frame: scaled, with each frame's duration capped.

#include <cstdint>

namespace Engine {

struct FrameClock {
    double gameTime = 0.0;           // game seconds since the start, this frame's included
    float deltaTime = 0.0f;          // game seconds since the last frame
    float unscaledDeltaTime = 0.0f;  // real seconds since the last frame, capped
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0.0;
    bool inFixedStep = false;
    std::uint64_t frameCount = 0;
    double realTime = 0.0;  // unscaled seconds since the runtime began
};

namespace Time {
// Inside a fixed update these give its values, as FixedUpdate hooks expect.
[[nodiscard]] double GetGameTime() noexcept;
[[nodiscard]] float GetDeltaTime() noexcept;
[[nodiscard]] float GetUnscaledDeltaTime() noexcept;
[[nodiscard]] float GetFixedDeltaTime() noexcept;
[[nodiscard]] std::uint64_t GetFrameCount() noexcept;
[[nodiscard]] float GetTimeScale() noexcept;
void SetTimeScale(float scale) noexcept;
[[nodiscard]] double GetRealTime() noexcept;
}  // namespace Time

}  // namespace Engine
