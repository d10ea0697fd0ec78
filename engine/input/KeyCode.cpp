/*
 * Translates between KeyCode values and their text names through one table. A name's position in
 * the table is the value of its key, so a key added to the enum needs its name at the same place
 * here.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>

namespace Engine {
namespace {

// clang-format off
// In the order of KeyCode.
constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
    "none",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "space", "return", "escape", "backspace", "tab", "delete",
    "up", "down", "left", "right",
    "left shift", "right shift", "left ctrl", "right ctrl", "left alt", "right alt",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
};
// clang-format on
static_assert(kNames.back() == "f12", "every key needs a name");

bool SameIgnoringCase(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts matter: std::tolower is undefined for negative values, which a plain char can
        // hold.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string_view KeyName(KeyCode key) noexcept {
    const auto index = static_cast<std::size_t>(key);
    return index < kNames.size() ? kNames[index] : std::string_view("none");
}

std::optional<KeyCode> KeyFromName(std::string_view name) noexcept {
    // Starts after entry 0, so the text "none" gives nullopt like an unknown name, rather than
    // KeyCode::None.
    for (std::size_t i = 1; i < kNames.size(); ++i) {
        if (SameIgnoringCase(kNames[i], name)) {
            return static_cast<KeyCode>(i);
        }
    }
    return std::nullopt;
}

}  // namespace Engine
