/*
 * Stores a corner and a size and derives the other corner and the centre on each call, so changing
 * x or y moves the whole rectangle.
 */
#pragma once
// An axis-aligned rectangle: its lower-left corner and its size.

#include <glm/glm.hpp>

namespace Engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    [[nodiscard]] constexpr float GetXMin() const noexcept { return x; }
    [[nodiscard]] constexpr float GetYMin() const noexcept { return y; }
    [[nodiscard]] constexpr float GetXMax() const noexcept { return x + width; }
    [[nodiscard]] constexpr float GetYMax() const noexcept { return y + height; }
    [[nodiscard]] constexpr glm::vec2 GetMin() const noexcept { return {x, y}; }
    [[nodiscard]] constexpr glm::vec2 GetMax() const noexcept { return {x + width, y + height}; }
    [[nodiscard]] constexpr glm::vec2 GetSize() const noexcept { return {width, height}; }
    [[nodiscard]] constexpr glm::vec2 GetCenter() const noexcept {
        return {x + width * 0.5f, y + height * 0.5f};
    }
    // Edges count as inside.
    [[nodiscard]] constexpr bool Contains(glm::vec2 point) const noexcept {
        // With x = 10 and width = 5, both 10 and 15 are inside, so neighbours that share an edge
        // both contain a point on it. If a negative size puts a maximum below its minimum, no
        // point is inside.
        return point.x >= GetXMin() && point.x <= GetXMax() && point.y >= GetYMin() &&
               point.y <= GetYMax();
    }

    // Compares the floats exactly, so rectangles that differ only by rounding are unequal.
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace Engine
