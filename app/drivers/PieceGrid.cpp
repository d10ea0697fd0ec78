#include "app/drivers/PieceGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Wallsmash {
namespace {

// Each piece is filed under every cell its box touches, the box grown a little more than any
// query grows it, so that rounding at a cell's edge never hides a piece from a cell it touches.
constexpr float kPad = 1e-3f;
// The grid holds at most this many cells for each piece, and a few more for a small wall.
constexpr double kCellsPerPiece = 4.0;
constexpr double kSpareCells = 64.0;
// A cell's side, for the mean side of a piece: most pieces then lie in one or two cells a side.
constexpr double kCellPerSize = 2.0;

bool IsFinite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The distance along `ray` at which it enters the box, if it does.
std::optional<float> Enter(const PieceGrid::Ray& ray, glm::vec3 min, glm::vec3 max) {
    float near = 0.0f;
    float far = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float o = ray.origin[axis];
        const float d = ray.direction[axis];
        if (std::abs(d) < 1e-8f) {
            if (o < min[axis] || o > max[axis]) {
                return std::nullopt;
            }
            continue;
        }
        float t0 = (min[axis] - o) / d;
        float t1 = (max[axis] - o) / d;
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        near = std::max(near, t0);
        far = std::min(far, t1);
        if (near > far) {
            return std::nullopt;
        }
    }
    return near;
}

float DistanceToBox(glm::vec3 point, glm::vec3 min, glm::vec3 max) {
    return glm::length(point - glm::clamp(point, min, max));
}

}  // namespace

PieceGrid::PieceGrid(const std::vector<PlayState::Piece>& pieces, float maxGrow)
    : _health(pieces.size()), _standing(pieces.size(), 1), _standingCount(pieces.size()) {
    auto shape = std::make_shared<Shape>();
    shape->maxGrow = std::max(0.0f, maxGrow);
    shape->boxes.reserve(pieces.size());
    const glm::vec3 grow(shape->maxGrow + kPad);
    glm::vec3 low(std::numeric_limits<float>::max());
    glm::vec3 high(std::numeric_limits<float>::lowest());
    double sizes = 0.0;
    std::size_t filed = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const PlayState::Piece& p = pieces[i];
        shape->boxes.push_back({p.min, p.max});
        _health[i] = p.health;
        if (IsFinite(p.min) && IsFinite(p.max)) {
            low = glm::min(low, p.min - grow);
            high = glm::max(high, p.max + grow);
            const glm::vec3 size = p.max - p.min + 2.0f * grow;
            sizes += std::max({size.x, size.y, size.z});
            ++filed;
        }
    }
    if (filed > 0 && IsFinite(high - low)) {
        // Cells a little larger than a piece, coarser where the pieces lie far apart.
        const glm::dvec3 extent = glm::dvec3(high - low);
        double cell = std::max(kCellPerSize * sizes / static_cast<double>(filed), 1e-3);
        const double most = kCellsPerPiece * static_cast<double>(filed) + kSpareCells;
        auto count = [&](double c) { return glm::max(glm::ceil(extent / c), glm::dvec3(1.0)); };
        for (glm::dvec3 n = count(cell); n.x * n.y * n.z > most; n = count(cell)) {
            cell *= std::cbrt(n.x * n.y * n.z / most) * 1.01;
        }
        shape->origin = low;
        shape->cellSize = static_cast<float>(cell);
        shape->cells = glm::ivec3(count(cell));
    }
    _shape = shape;
    if (shape->cells.x == 0) {
        return;
    }
    // Counted first, then filed, so that each cell's pieces lie together in the order of the list.
    const std::size_t cellCount = static_cast<std::size_t>(shape->cells.x) * shape->cells.y *
                                  static_cast<std::size_t>(shape->cells.z);
    shape->cellStart.assign(cellCount + 1, 0);
    std::vector<std::pair<glm::ivec3, glm::ivec3>> spans(pieces.size(),
                                                         {glm::ivec3(0), glm::ivec3(-1)});
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Box& b = shape->boxes[i];
        if (IsFinite(b.min) && IsFinite(b.max)) {
            spans[i] = {CellOf(b.min - grow), CellOf(b.max + grow)};
        }
    }
    auto eachCell = [&](std::size_t i, auto&& visit) {
        const auto [from, to] = spans[i];
        for (int z = from.z; z <= to.z; ++z) {
            for (int y = from.y; y <= to.y; ++y) {
                for (int x = from.x; x <= to.x; ++x) {
                    visit(IndexOf({x, y, z}));
                }
            }
        }
    };
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        eachCell(i, [&](std::size_t c) { ++shape->cellStart[c + 1]; });
    }
    for (std::size_t c = 0; c < cellCount; ++c) {
        shape->cellStart[c + 1] += shape->cellStart[c];
    }
    shape->cellPieces.resize(shape->cellStart[cellCount]);
    std::vector<std::uint32_t> next(shape->cellStart.begin(), shape->cellStart.end() - 1);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        eachCell(i, [&](std::size_t c) { shape->cellPieces[next[c]++] = std::uint32_t(i); });
    }
}

glm::ivec3 PieceGrid::CellOf(glm::vec3 point) const noexcept {
    const glm::vec3 local = (point - _shape->origin) / _shape->cellSize;
    glm::ivec3 cell;
    for (int axis = 0; axis < 3; ++axis) {
        const float f = std::floor(local[axis]);
        const int last = _shape->cells[axis] - 1;
        cell[axis] = !(f > 0.0f) ? 0 : (f >= static_cast<float>(last) ? last : static_cast<int>(f));
    }
    return cell;
}

std::size_t PieceGrid::IndexOf(glm::ivec3 cell) const noexcept {
    const glm::ivec3 n = _shape->cells;
    return (static_cast<std::size_t>(cell.z) * n.y + cell.y) * n.x + cell.x;
}

std::optional<PieceGrid::Hit> PieceGrid::Raycast(const Ray& ray, float grow) const {
    const Shape& s = *_shape;
    if (s.cells.x == 0 || _standingCount == 0) {
        return std::nullopt;
    }
    const glm::vec3 gridMax = s.origin + glm::vec3(s.cells) * s.cellSize;
    const auto enter = Enter(ray, s.origin, gridMax);
    if (!enter) {
        return std::nullopt;
    }
    glm::ivec3 cell = CellOf(ray.origin + ray.direction * *enter);
    glm::ivec3 step(0);
    glm::vec3 tMax(std::numeric_limits<float>::max());
    glm::vec3 tDelta(std::numeric_limits<float>::max());
    for (int axis = 0; axis < 3; ++axis) {
        const float d = ray.direction[axis];
        if (std::abs(d) < 1e-8f) {
            continue;
        }
        step[axis] = d > 0.0f ? 1 : -1;
        const float edge =
            s.origin[axis] + static_cast<float>(cell[axis] + (d > 0.0f ? 1 : 0)) * s.cellSize;
        tMax[axis] = (edge - ray.origin[axis]) / d;
        tDelta[axis] = s.cellSize / std::abs(d);
    }
    const glm::vec3 g(grow);
    std::optional<Hit> best;
    for (;;) {
        const std::size_t c = IndexOf(cell);
        for (std::uint32_t k = s.cellStart[c]; k < s.cellStart[c + 1]; ++k) {
            const std::uint32_t i = s.cellPieces[k];
            if (!_standing[i]) {
                continue;
            }
            const auto t = Enter(ray, s.boxes[i].min - g, s.boxes[i].max + g);
            if (t && (!best || *t < best->distance || (*t == best->distance && i < best->piece))) {
                best = Hit{i, *t};
            }
        }
        const int axis = tMax.x <= tMax.y ? (tMax.x <= tMax.z ? 0 : 2) : (tMax.y <= tMax.z ? 1 : 2);
        // Nothing in a later cell is entered before the way out of this one.
        if (best && best->distance <= tMax[axis]) {
            return best;
        }
        if (step[axis] == 0) {
            return best;
        }
        cell[axis] += step[axis];
        if (cell[axis] < 0 || cell[axis] >= s.cells[axis]) {
            return best;
        }
        tMax[axis] += tDelta[axis];
    }
}

std::vector<std::size_t> PieceGrid::Reached(glm::vec3 centre, float reach) const {
    std::vector<std::size_t> found;
    const Shape& s = *_shape;
    if (s.cells.x == 0 || _standingCount == 0 || !(reach >= 0.0f) || !IsFinite(centre)) {
        return found;
    }
    const glm::ivec3 from = CellOf(centre - glm::vec3(reach));
    const glm::ivec3 to = CellOf(centre + glm::vec3(reach));
    for (int z = from.z; z <= to.z; ++z) {
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) {
                const std::size_t c = IndexOf({x, y, z});
                for (std::uint32_t k = s.cellStart[c]; k < s.cellStart[c + 1]; ++k) {
                    const std::uint32_t i = s.cellPieces[k];
                    if (_standing[i] &&
                        DistanceToBox(centre, s.boxes[i].min, s.boxes[i].max) <= reach) {
                        found.push_back(i);
                    }
                }
            }
        }
    }
    // A piece filed under several cells is found in each of them.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

void PieceGrid::Strike(glm::vec3 centre, float reach, float damage) {
    for (std::size_t i : Reached(centre, reach)) {
        _health[i] -= damage;
        if (!(_health[i] > 0.0f)) {
            _standing[i] = 0;
            --_standingCount;
        }
    }
}

}  // namespace Wallsmash
