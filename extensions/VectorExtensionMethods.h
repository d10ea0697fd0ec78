/*
 * Offers stateless helpers that build new values from their arguments. Vectors are taken by value,
 * so the caller's own is left as it was and the result has to be used. The component helpers are
 * constexpr and defined in the class, with the overload for two or three components chosen by the
 * argument's type, while the geometric ones are only declared.
 */
#pragma once

#include <span>

#include <glm/glm.hpp>

namespace Engine {
class Transform;
}

namespace MCorvelUtils::ExtensionMethods {

// Vector shortcuts that return new values: one component replaced or added to, conversions,
// midpoints, the nearest of several points, and the missing opposite directions of a placement.
class VectorExtensionMethods {
public:
    VectorExtensionMethods() = delete;

    // (0, 0, 0) for no points; on ties the earlier point wins.
    [[nodiscard]] static glm::vec3 GetClosest(glm::vec3 position,
                                              std::span<const glm::vec3> otherPositions) noexcept;
    // Averages each component: (2, 0, 0) and (4, 6, 0) give (3, 3, 0).
    [[nodiscard]] static glm::vec3 GetMidPoint(glm::vec3 first, glm::vec3 second) noexcept;

    // These three directions are the transform's up, right and forward, negated.
    [[nodiscard]] static glm::vec3 down(const Engine::Transform& transform) noexcept;
    [[nodiscard]] static glm::vec3 left(const Engine::Transform& transform) noexcept;
    [[nodiscard]] static glm::vec3 backward(const Engine::Transform& transform) noexcept;

    [[nodiscard]] static float GetDistanceTo(glm::vec3 first, glm::vec3 second) noexcept;

    // Drops z, so ToVector3(ToVector2(v), v.z) gives v back.
    [[nodiscard]] static constexpr glm::vec2 ToVector2(glm::vec3 v) noexcept { return {v.x, v.y}; }
    [[nodiscard]] static constexpr glm::vec3 ToVector3(glm::vec2 v, float z) noexcept {
        return {v.x, v.y, z};
    }

    [[nodiscard]] static constexpr glm::vec3 SetX(glm::vec3 v, float x) noexcept {
        return {x, v.y, v.z};
    }
    [[nodiscard]] static constexpr glm::vec3 SetY(glm::vec3 v, float y) noexcept {
        return {v.x, y, v.z};
    }
    [[nodiscard]] static constexpr glm::vec3 SetZ(glm::vec3 v, float z) noexcept {
        return {v.x, v.y, z};
    }
    [[nodiscard]] static constexpr glm::vec2 SetX(glm::vec2 v, float x) noexcept {
        return {x, v.y};
    }
    [[nodiscard]] static constexpr glm::vec2 SetY(glm::vec2 v, float y) noexcept {
        return {v.x, y};
    }
    // A two-component vector given a third component.
    [[nodiscard]] static constexpr glm::vec3 SetZ(glm::vec2 v, float z) noexcept {
        return {v.x, v.y, z};
    }

    // A negative amount subtracts: AddX on (1, 2, 3) with -4 gives (-3, 2, 3).
    [[nodiscard]] static constexpr glm::vec3 AddX(glm::vec3 v, float x) noexcept {
        return {v.x + x, v.y, v.z};
    }
    [[nodiscard]] static constexpr glm::vec3 AddY(glm::vec3 v, float y) noexcept {
        return {v.x, v.y + y, v.z};
    }
    [[nodiscard]] static constexpr glm::vec3 AddZ(glm::vec3 v, float z) noexcept {
        return {v.x, v.y, v.z + z};
    }
    // There is no AddZ for two components, as there is no z to add to; SetZ above supplies one.
    [[nodiscard]] static constexpr glm::vec2 AddX(glm::vec2 v, float x) noexcept {
        return {v.x + x, v.y};
    }
    [[nodiscard]] static constexpr glm::vec2 AddY(glm::vec2 v, float y) noexcept {
        return {v.x, v.y + y};
    }
};

}  // namespace MCorvelUtils::ExtensionMethods
