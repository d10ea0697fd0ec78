#pragma once

namespace MCorvelUtils::ExtensionMethods {

// Rounding, limiting and wrapping of single floats.
class FloatExtensionMethods {
public:
    FloatExtensionMethods() = delete;

    // Halves go to the even neighbour; out-of-range values saturate and NaN gives 0.
    [[nodiscard]] static int RoundToInt(float f) noexcept;
    // Below min gives min, else above max gives max, so min wins when the bounds are crossed.
    [[nodiscard]] static float Clamp(float f, float min, float max) noexcept;
    [[nodiscard]] static float Clamp01(float f) noexcept;
    [[nodiscard]] static float Absolute(float f) noexcept;
    // Compared against the smallest positive float, so only an exact zero counts as zero.
    [[nodiscard]] static bool IsEqualToZero(float floatA) noexcept;
    [[nodiscard]] static bool NotEqualToZero(float floatA) noexcept;
    // Into [-180, 180].
    [[nodiscard]] static float Wrap180(float toWrap) noexcept;
    // Into [0, 1).
    [[nodiscard]] static float Wrap1(float toWrap) noexcept;
    // number - floor(number), in [0, 1).
    [[nodiscard]] static float GetFraction(float number) noexcept;
};

}  // namespace MCorvelUtils::ExtensionMethods
