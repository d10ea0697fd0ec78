#pragma once

namespace Template::Scripts::Utils {

// Angle helpers in degrees.
class MathUtils {
public:
    MathUtils() = delete;

    // Into (-180, 180] for positive angles; negative ones are only reduced below 360 in size.
    [[nodiscard]] static float WrapAngle(float angle) noexcept;
    // Negative angles into (0, 360]; others unchanged.
    [[nodiscard]] static float UnwrapAngle(float angle) noexcept;
};

}  // namespace Template::Scripts::Utils
