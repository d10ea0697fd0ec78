/*
 * Rounds, limits and wraps floats without exceptions, giving defined results at the edges of the
 * range. The two wraps into [0, 1) share BelowOne, which guards their upper bound.
 */
#include "extensions/FloatExtensionMethods.h"

#include <cmath>
#include <limits>

namespace MCorvelUtils::ExtensionMethods {
namespace {
// A negative remainder moved up by one can round to exactly 1 in float; 1 is outside [0, 1).
float BelowOne(float fraction) noexcept {
    return fraction >= 1.0f ? 0.0f : fraction;
}
}  // namespace

int FloatExtensionMethods::RoundToInt(float f) noexcept {
    // NaN has to go first: it fails the comparisons below and would reach the cast, which is
    // undefined for it.
    if (std::isnan(f)) {
        return 0;
    }
    const float floor = std::floor(f);
    // The fractional part of a float is exact, so the tie test is exact too.
    const float fraction = f - floor;
    float rounded = floor;
    // Ties go up only from an odd floor: 2.5 gives 2, 3.5 gives 4, and -2.5 has floor -3 and gives
    // -2.
    if (fraction > 0.5f || (fraction == 0.5f && std::fmod(floor, 2.0f) != 0.0f)) {
        rounded = floor + 1.0f;
    }
    constexpr float kMax = 2147483520.0f;  // the largest float below 2^31
    if (rounded > kMax) {
        return std::numeric_limits<int>::max();
    }
    // -2^31 itself fits an int, so only values below it saturate.
    if (rounded < -2147483648.0f) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(rounded);
}

// NaN fails both tests and is returned unchanged.
float FloatExtensionMethods::Clamp(float f, float min, float max) noexcept {
    if (f < min) {
        return min;
    }
    if (f > max) {
        return max;
    }
    return f;
}

float FloatExtensionMethods::Clamp01(float f) noexcept {
    return Clamp(f, 0.0f, 1.0f);
}

float FloatExtensionMethods::Absolute(float f) noexcept {
    return std::fabs(f);
}

bool FloatExtensionMethods::IsEqualToZero(float floatA) noexcept {
    return std::fabs(floatA) < std::numeric_limits<float>::denorm_min();
}

bool FloatExtensionMethods::NotEqualToZero(float floatA) noexcept {
    return std::fabs(floatA) > std::numeric_limits<float>::denorm_min();
}

float FloatExtensionMethods::Wrap180(float toWrap) noexcept {
    // fmod keeps the sign of its input, so both sides need a correction: 270 becomes -90 and -190
    // becomes 170, while 180 and -180 stay.
    const float r = std::fmod(toWrap, 360.0f);
    if (r < -180.0f) {
        return r + 360.0f;
    }
    if (r > 180.0f) {
        return r - 360.0f;
    }
    return r;
}

float FloatExtensionMethods::Wrap1(float toWrap) noexcept {
    const float r = std::fmod(toWrap, 1.0f);
    // -0.25 gives 0.75, and 1.25 gives 0.25.
    return r < 0.0f ? BelowOne(r + 1.0f) : r;
}

float FloatExtensionMethods::GetFraction(float number) noexcept {
    return BelowOne(number - std::floor(number));
}

}  // namespace MCorvelUtils::ExtensionMethods
