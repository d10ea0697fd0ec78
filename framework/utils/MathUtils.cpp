/*
 * Both helpers reduce with fmod, which keeps the sign of its input.
 */
#include "framework/utils/MathUtils.h"

#include <cmath>

namespace Template::Scripts::Utils {

float MathUtils::WrapAngle(float angle) noexcept {
    const float a = std::fmod(angle, 360.0f);
    // 270 gives -90, while -270 stays -270.
    return a > 180.0f ? a - 360.0f : a;
}

float MathUtils::UnwrapAngle(float angle) noexcept {
    if (angle >= 0.0f) {
        return angle;
    }
    // -450 gives 270, and -360 gives 360 rather than 0.
    return 360.0f - std::fmod(-angle, 360.0f);
}

}  // namespace Template::Scripts::Utils
