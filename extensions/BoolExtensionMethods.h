/*
 * Negates a bool or turns it into 1 or 0, in constant expressions too, without an instance.
 */
#pragma once

namespace MCorvelUtils::ExtensionMethods {

// Shortcuts on truth values.
class BoolExtensionMethods {
public:
    BoolExtensionMethods() = delete;

    [[nodiscard]] static constexpr bool Invert(bool b) noexcept { return !b; }
    [[nodiscard]] static constexpr int ConvertToInt(bool b) noexcept { return b ? 1 : 0; }
};

}  // namespace MCorvelUtils::ExtensionMethods
