#include "engine/core/Screen.h"

#include <algorithm>

namespace Engine {
namespace {
int g_width = 1080;
int g_height = 1920;
PlatformKind g_kind = PlatformKind::Desktop;
}  // namespace

int Screen::GetWidth() noexcept {
    return g_width;
}
int Screen::GetHeight() noexcept {
    return g_height;
}
void Screen::SetSize(int width, int height) noexcept {
    g_width = std::max(1, width);
    g_height = std::max(1, height);
}

PlatformKind Platform::GetKind() noexcept {
    return g_kind;
}
void Platform::SetKind(PlatformKind kind) noexcept {
    g_kind = kind;
}

}  // namespace Engine
