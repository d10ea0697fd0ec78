/*
 * Looks up the current run's ScreenState on each call and caches nothing, so results follow
 * whichever run is current; SetSize goes through the state's own clamp, which turns 0 into 1.
 */
#include "engine/core/Screen.h"

#include "engine/core/RuntimeServices.h"

namespace Engine {

int Screen::GetWidth() noexcept {
    return RuntimeServices::GetCurrent().GetScreen().width;
}
int Screen::GetHeight() noexcept {
    return RuntimeServices::GetCurrent().GetScreen().height;
}
void Screen::SetSize(int width, int height) noexcept {
    RuntimeServices::GetCurrent().GetScreen().SetSize(width, height);
}

PlatformKind Platform::GetKind() noexcept {
    return RuntimeServices::GetCurrent().GetScreen().platform;
}
void Platform::SetKind(PlatformKind kind) noexcept {
    RuntimeServices::GetCurrent().GetScreen().platform = kind;
}

}  // namespace Engine
