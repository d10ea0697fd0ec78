#pragma once

#include <string>

#include <glm/vec3.hpp>

namespace Template::Scripts::Utils {

// A 3D vector as a plain record of three floats, for saving and for text.
struct SerializableVector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr SerializableVector3() noexcept = default;
    constexpr SerializableVector3(float rX, float rY, float rZ) noexcept : x(rX), y(rY), z(rZ) {}
    // Both conversions copy field by field, so they are as free as the engine's own vector.
    constexpr SerializableVector3(const glm::vec3& v) noexcept : x(v.x), y(v.y), z(v.z) {}
    constexpr operator glm::vec3() const noexcept { return {x, y, z}; }

    // "[1, 2.5, -3]", with a decimal point whatever the machine's locale.
    [[nodiscard]] std::string ToString() const;

    friend constexpr bool operator==(const SerializableVector3&,
                                     const SerializableVector3&) noexcept = default;
};

}  // namespace Template::Scripts::Utils
