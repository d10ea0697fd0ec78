#pragma once
// Game time of the running frame: scaled, with each frame's duration capped.

#include <algorithm>
#include <cstdint>

namespace Engine {

// A run's clock (RuntimeServices::GetClock, Runtime::GetClock). The getters are what game code
// reads: inside a fixed update they give its values, as FixedUpdate hooks expect.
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

    [[nodiscard]] double GetGameTime() const noexcept { return inFixedStep ? fixedTime : gameTime; }
    [[nodiscard]] float GetDeltaTime() const noexcept {
        return inFixedStep ? fixedDeltaTime : deltaTime;
    }
    [[nodiscard]] float GetUnscaledDeltaTime() const noexcept { return unscaledDeltaTime; }
    [[nodiscard]] float GetFixedDeltaTime() const noexcept { return fixedDeltaTime; }
    [[nodiscard]] std::uint64_t GetFrameCount() const noexcept { return frameCount; }
    [[nodiscard]] float GetTimeScale() const noexcept { return timeScale; }
    void SetTimeScale(float scale) noexcept { timeScale = std::max(0.0f, scale); }
    [[nodiscard]] double GetRealTime() const noexcept { return realTime; }
};

}  // namespace Engine
