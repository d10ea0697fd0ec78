#pragma once

#include <string>

#include <glm/gtc/quaternion.hpp>

namespace Template::Scripts::Utils {

// A rotation as a plain record of four floats, for saving and for text; never normalised.
struct SerializableQuaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr SerializableQuaternion() noexcept = default;
    constexpr SerializableQuaternion(float rX, float rY, float rZ, float rW) noexcept
        : x(rX), y(rY), z(rZ), w(rW) {}
    constexpr SerializableQuaternion(const glm::quat& q) noexcept
        : x(q.x), y(q.y), z(q.z), w(q.w) {}
    // glm's constructor takes w first; the record keeps x, y, z, w.
    constexpr operator glm::quat() const noexcept { return glm::quat(w, x, y, z); }

    // "[0, 0, 0, 1]", with a decimal point whatever the machine's locale.
    [[nodiscard]] std::string ToString() const;

    friend constexpr bool operator==(const SerializableQuaternion&,
                                     const SerializableQuaternion&) noexcept = default;
};

}  // namespace Template::Scripts::Utils
