#pragma once
// The built-in player's picture of the standing wall: the pieces sorted into a grid of equal
// boxes, so that following a ray, finding what a blast reaches or wearing the wall down by a blast
// costs what lies near, not the whole wall. The pieces' boxes are shared between copies; a copy
// has health of its own, so that trying a run of launches leaves the original as it was.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "app/drivers/PlayState.h"

namespace Wallsmash {

class PieceGrid {
public:
    struct Ray {
        glm::vec3 origin{0.0f};
        glm::vec3 direction{0.0f, 0.0f, 1.0f};
    };
    struct Hit {
        std::size_t piece = 0;
        float distance = 0.0f;
    };

    // Rays may be tested against boxes grown by up to `maxGrow` on every side.
    PieceGrid(const std::vector<PlayState::Piece>& pieces, float maxGrow);

    // The first standing piece along `ray`, its box grown by `grow` (at most the grid's maxGrow);
    // among pieces entered at the same distance, the first of the list.
    [[nodiscard]] std::optional<Hit> Raycast(const Ray& ray, float grow) const;
    // The standing pieces whose boxes come within `reach` of `centre`, in the order of the list.
    [[nodiscard]] std::vector<std::size_t> Reached(glm::vec3 centre, float reach) const;
    // Takes `damage` from every standing piece within `reach` of `centre`; those left with no
    // health fall.
    void Strike(glm::vec3 centre, float reach, float damage);

    [[nodiscard]] std::size_t GetCount() const noexcept { return _health.size(); }
    [[nodiscard]] std::size_t GetStandingCount() const noexcept { return _standingCount; }
    [[nodiscard]] bool IsStanding(std::size_t piece) const noexcept { return _standing[piece]; }
    [[nodiscard]] float GetHealth(std::size_t piece) const noexcept { return _health[piece]; }
    [[nodiscard]] glm::vec3 GetMin(std::size_t piece) const noexcept {
        return _shape->boxes[piece].min;
    }
    [[nodiscard]] glm::vec3 GetMax(std::size_t piece) const noexcept {
        return _shape->boxes[piece].max;
    }

private:
    struct Box {
        glm::vec3 min;
        glm::vec3 max;
    };
    // What copies share: the boxes and which cells hold which pieces.
    struct Shape {
        std::vector<Box> boxes;
        glm::vec3 origin{0.0f};
        float cellSize = 1.0f;
        glm::ivec3 cells{0};
        std::vector<std::uint32_t> cellStart;  // a cell's pieces are [start[c], start[c + 1])
        std::vector<std::uint32_t> cellPieces;
        float maxGrow = 0.0f;
    };

    [[nodiscard]] glm::ivec3 CellOf(glm::vec3 point) const noexcept;
    [[nodiscard]] std::size_t IndexOf(glm::ivec3 cell) const noexcept;

    std::shared_ptr<const Shape> _shape;
    std::vector<float> _health;
    std::vector<std::uint8_t> _standing;
    std::size_t _standingCount = 0;
};

}  // namespace Wallsmash
