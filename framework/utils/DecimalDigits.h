#pragma once

#include <cstdint>
#include <string>

namespace Template::Scripts::Utils {

// The decimal digits of a non-negative number, 0.d1d2...dn × 10^scale, without leading or trailing
// zeros (zero has no digits). Number texts are built from these so they never depend on a locale.
struct DecimalDigits {
    std::string digits;
    int scale = 0;

    [[nodiscard]] static DecimalDigits Of(std::uint64_t value);
    // Every digit of the float's binary value, nothing rounded.
    [[nodiscard]] static DecimalDigits Exact(float magnitude);
    // The fewest digits that read back as the same value.
    [[nodiscard]] static DecimalDigits Shortest(double magnitude);
    [[nodiscard]] static DecimalDigits Shortest(float magnitude);

    // Keeps the first `count` digits, rounding half away from zero.
    void RoundToLength(int count);
    void RoundToFraction(int fractionDigits) { RoundToLength(scale + fractionDigits); }
    void Shift(int powerOfTen) noexcept;

    [[nodiscard]] bool IsZero() const noexcept { return digits.empty(); }
    // The whole part, at least "0".
    [[nodiscard]] std::string GetIntegerPart() const;
    // The first `count` digits after the point, padded with zeros.
    [[nodiscard]] std::string GetFractionPart(int count) const;
};

}  // namespace Template::Scripts::Utils
