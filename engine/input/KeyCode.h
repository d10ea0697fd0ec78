#pragma once
// Keyboard keys, and their names as scripts and data files write them ("space", "left shift").

#include <cstddef>
#include <optional>
#include <string_view>

namespace Engine {

// clang-format off
enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Backspace, Tab, Delete,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count,
};
// clang-format on

inline constexpr std::size_t kKeyCodeCount = static_cast<std::size_t>(KeyCode::Count);

// Lower-case names: "a", "0", "space", "return", "escape", "up", "left shift", "f1", ...
[[nodiscard]] std::string_view KeyName(KeyCode key) noexcept;
// Case-insensitive; nullopt for an unknown name.
[[nodiscard]] std::optional<KeyCode> KeyFromName(std::string_view name) noexcept;

}  // namespace Engine
