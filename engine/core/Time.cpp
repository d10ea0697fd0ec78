/*
 * Answers time queries from the current runtime's clock, fetched anew on each call. With no
 * current runtime, the getters return fixed defaults and the setter does nothing.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace Engine {

namespace Time {
namespace {
const FrameClock* GetClock() noexcept {
    Runtime* r = Runtime::TryGetCurrent();
    return r ? &r->GetClock() : nullptr;
}
}  // namespace

// Inside a fixed step this reads fixedTime instead of gameTime, and GetDeltaTime switches in the
// same way, so one hook can serve both updates.
double GetGameTime() noexcept {
    const FrameClock* c = GetClock();
    return c ? (c->inFixedStep ? c->fixedTime : c->gameTime) : 0.0;
}
float GetDeltaTime() noexcept {
    const FrameClock* c = GetClock();
    return c ? (c->inFixedStep ? c->fixedDeltaTime : c->deltaTime) : 0.0f;
}
float GetUnscaledDeltaTime() noexcept {
    const FrameClock* c = GetClock();
    return c ? c->unscaledDeltaTime : 0.0f;
}
float GetFixedDeltaTime() noexcept {
    const FrameClock* c = GetClock();
    // The fallback equals the default step in FrameClock.
    return c ? c->fixedDeltaTime : 0.02f;
}
std::uint64_t GetFrameCount() noexcept {
    const FrameClock* c = GetClock();
    return c ? c->frameCount : 0;
}
float GetTimeScale() noexcept {
    const FrameClock* c = GetClock();
    return c ? c->timeScale : 1.0f;
}
void SetTimeScale(float scale) noexcept {
    if (Runtime* r = Runtime::TryGetCurrent()) {
        // Negative scales become 0, so -1 stops game time rather than reversing it.
        r->GetClock().timeScale = std::max(0.0f, scale);
    }
}
double GetRealTime() noexcept {
    const FrameClock* c = GetClock();
    return c ? c->realTime : 0.0;
}
}  // namespace Time

}  // namespace Engine
