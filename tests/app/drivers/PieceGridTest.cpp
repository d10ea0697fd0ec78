// The built-in player's grid of pieces answers as a scan of every piece would: the first piece
// along a ray, the pieces a blast reaches, and the wall a blast leaves.

#include "app/drivers/PieceGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace {

using Wallsmash::PieceGrid;
using Wallsmash::PlayState;

// The scan the grid stands in for.
std::optional<PieceGrid::Hit> ScanRay(const std::vector<PlayState::Piece>& pieces,
                                      const std::vector<bool>& standing, const PieceGrid::Ray& ray,
                                      float grow) {
    // Each axis narrows the stretch [near, far] in which the ray is between the box's two planes;
    // the box is hit if something is left after all three. A ray from z 0 straight along z meets a
    // box from z 4 to 5 with near 4 and far 5.
    std::optional<PieceGrid::Hit> best;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (!standing[i]) {
            continue;
        }
        const glm::vec3 min = pieces[i].min - glm::vec3(grow);
        const glm::vec3 max = pieces[i].max + glm::vec3(grow);
        // Starting at 0 rather than below it drops boxes behind the origin, and gives distance 0
        // when the origin is inside a box.
        float near = 0.0f;
        float far = std::numeric_limits<float>::max();
        bool hit = true;
        for (int axis = 0; axis < 3 && hit; ++axis) {
            const float o = ray.origin[axis];
            const float d = ray.direction[axis];
            // A ray parallel to the planes never crosses them, and dividing by a direction of 0
            // would give infinity or NaN, so the origin alone decides. Lying exactly on a face
            // counts as inside.
            if (std::abs(d) < 1e-8f) {
                hit = o >= min[axis] && o <= max[axis];
                continue;
            }
            float t0 = (min[axis] - o) / d;
            float t1 = (max[axis] - o) / d;
            if (t0 > t1) {
                std::swap(t0, t1);
            }
            near = std::max(near, t0);
            far = std::min(far, t1);
            hit = near <= far;
        }
        // The strict comparison lets the lowest index win a tie. Touching cubes share faces, so
        // ties do happen, and the grid has to settle them the same way.
        if (hit && (!best || near < best->distance)) {
            best = PieceGrid::Hit{i, near};
        }
    }
    return best;
}

std::vector<std::size_t> ScanReach(const std::vector<PlayState::Piece>& pieces,
                                   const std::vector<bool>& standing, glm::vec3 centre,
                                   float reach) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // Clamping the centre to the box gives the box's nearest point, which is the centre itself
        // when it lies inside, at distance 0. Indices come out ascending, and the test compares
        // them in that order.
        const glm::vec3 near = glm::clamp(centre, pieces[i].min, pieces[i].max);
        if (standing[i] && glm::length(centre - near) <= reach) {
            out.push_back(i);
        }
    }
    return out;
}

struct Wall {
    const char* name;
    std::vector<PlayState::Piece> pieces;
};

// Walls of the shapes levels have, and some they should not: a wall of cubes in rows touching
// each other, pieces of mixed sizes strewn about, and pieces overlapping one another with one far
// away from the rest.
std::vector<Wall> Walls() {
    std::vector<Wall> walls;
    Wall rows{"rows of touching cubes", {}};
    for (int r = 0; r < 12; ++r) {
        for (int c = 0; c < 20; ++c) {
            // Columns run from x -10 to 10 in whole numbers, which floats hold exactly, so
            // neighbours share a face with neither gap nor overlap.
            const glm::vec3 min{static_cast<float>(c) - 10.0f, static_cast<float>(r), 4.0f};
            rows.pieces.push_back({min, min + glm::vec3(1.0f), 50.0f});
        }
    }
    walls.push_back(rows);
    // The generator is seeded afresh in each call, so both tests that call this get the same
    // walls.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> at(-8.0f, 8.0f);
    std::uniform_real_distribution<float> size(0.2f, 2.5f);
    Wall strewn{"pieces of mixed sizes strewn about", {}};
    for (int i = 0; i < 300; ++i) {
        const glm::vec3 min{at(random), at(random) + 8.0f, at(random) * 0.3f + 5.0f};
        // Health lies between 12 and 28, so under blasts of 15 some pieces fall at the first and
        // the others at the second.
        strewn.pieces.push_back(
            {min, min + glm::vec3(size(random), size(random), size(random)), 20.0f + at(random)});
    }
    walls.push_back(strewn);
    Wall odd{"overlapping pieces and one far off", {}};
    for (int i = 0; i < 40; ++i) {
        const glm::vec3 min{at(random) * 0.2f, at(random) * 0.2f + 2.0f, 4.0f};
        odd.pieces.push_back({min, min + glm::vec3(1.5f), 30.0f});
    }
    // Stretches the wall's bounds to z 501 while the other pieces stay within a few units, leaving
    // a long empty gap between them.
    odd.pieces.push_back({{0.0f, 2.0f, 500.0f}, {1.0f, 3.0f, 501.0f}, 30.0f});
    walls.push_back(odd);
    return walls;
}

TEST(PieceGrid, FindsTheFirstPieceAlongARayAsAScanOfEveryPieceDoes) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> spread(-1.0f, 1.0f);
    for (const Wall& wall : Walls()) {
        SCOPED_TRACE(wall.name);
        // Built with 0.3 and asked below with a grow of 0 and of 0.3, so the grid must answer for
        // its own margin and for a smaller one.
        const PieceGrid grid(wall.pieces, 0.3f);
        const std::vector<bool> standing(wall.pieces.size(), true);
        int hits = 0;
        for (int i = 0; i < 2000; ++i) {
            // From before the wall toward it, some straight along an axis, and some from inside.
            PieceGrid::Ray ray;
            // Inside the rows, y 3 is exactly the face between two rows of cubes, so both are hit
            // at distance 0 and the tie rule is put to work.
            ray.origin = i % 10 == 0 ? glm::vec3(spread(random), 3.0f, 4.5f)
                                     : glm::vec3(spread(random) * 3, 2 + spread(random), -20.0f);
            ray.direction =
                i % 7 == 0
                    ? glm::vec3(0, 0, 1)
                    : glm::normalize(glm::vec3(spread(random) * 0.6f, spread(random) * 0.5f, 1.0f));
            for (float grow : {0.0f, 0.3f}) {
                const auto expected = ScanRay(wall.pieces, standing, ray, grow);
                const auto got = grid.Raycast(ray, grow);
                ASSERT_EQ(got.has_value(), expected.has_value()) << i;
                if (expected) {
                    EXPECT_EQ(got->piece, expected->piece) << i;
                    // Compared without a tolerance: a grid that worked out the distance by other
                    // arithmetic could fail here on rounding alone.
                    EXPECT_EQ(got->distance, expected->distance) << i;
                    ++hits;
                }
            }
        }
        // Without this the test could pass on misses alone. Each wall gets 4000 queries, 2000 rays
        // with two grows each.
        EXPECT_GT(hits, 200) << "the rays strike the wall often enough to tell";
    }
}

TEST(PieceGrid, ABlastReachesAndWearsDownThePiecesAScanFinds) {
    std::mt19937 random(3);
    std::uniform_real_distribution<float> spread(-6.0f, 6.0f);
    for (const Wall& wall : Walls()) {
        SCOPED_TRACE(wall.name);
        PieceGrid grid(wall.pieces, 0.3f);
        std::vector<bool> standing(wall.pieces.size(), true);
        std::vector<float> health;
        for (const PlayState::Piece& p : wall.pieces) {
            health.push_back(p.health);
        }
        for (int i = 0; i < 60; ++i) {
            const glm::vec3 centre{spread(random), spread(random) * 0.5f + 5.0f,
                                   spread(random) * 0.2f + 4.5f};
            const float reach = 0.5f + std::abs(spread(random)) * 0.5f;
            // Taken before the strike, which changes what stands and so what a later scan would
            // find.
            const auto expected = ScanReach(wall.pieces, standing, centre, reach);
            ASSERT_EQ(grid.Reached(centre, reach), expected) << i;
            grid.Strike(centre, reach, 15.0f);
            // The same subtraction as the blast, kept by hand. A piece of 50 is left with 35, 20
            // and 5, then falls at -10; one of 30 falls at exactly 0. A fallen piece is not found
            // again, so its health stays where it ended.
            for (std::size_t k : expected) {
                health[k] -= 15.0f;
                standing[k] = health[k] > 0.0f;
            }
            const auto count =
                static_cast<std::size_t>(std::count(standing.begin(), standing.end(), true));
            ASSERT_EQ(grid.GetStandingCount(), count) << i;
            for (std::size_t k = 0; k < wall.pieces.size(); ++k) {
                ASSERT_EQ(grid.IsStanding(k), standing[k]) << k;
                ASSERT_EQ(grid.GetHealth(k), health[k]) << k;
            }
        }
        EXPECT_LT(grid.GetStandingCount(), wall.pieces.size()) << "the blasts broke something";
    }
}

TEST(PieceGrid, ACopyWornDownLeavesTheOriginalAsItWas) {
    const std::vector<PlayState::Piece> pieces = {{{0, 0, 4}, {1, 1, 5}, 10.0f},
                                                  {{1, 0, 4}, {2, 1, 5}, 10.0f}};
    const PieceGrid original(pieces, 0.0f);
    PieceGrid copy = original;
    // The first piece's nearest point is 0.5 away, within the reach of 0.6; the second's is about
    // 0.71 away and is spared. The hit takes 20 from a health of 10, so one blast is enough.
    copy.Strike({0.5f, 0.5f, 3.5f}, 0.6f, 20.0f);
    EXPECT_EQ(copy.GetStandingCount(), 1u);
    EXPECT_FALSE(copy.IsStanding(0));
    EXPECT_EQ(original.GetStandingCount(), 2u);
    EXPECT_EQ(original.GetHealth(0), 10.0f);
    // Runs through the middle of the first piece and misses the second, so once the first has
    // fallen in the copy there is nothing behind it to hit.
    const PieceGrid::Ray ray{{0.5f, 0.5f, 0.0f}, {0, 0, 1}};
    EXPECT_EQ(original.Raycast(ray, 0.0f)->piece, 0u);
    EXPECT_FALSE(copy.Raycast(ray, 0.0f)) << "a fallen piece stops no ray";
    EXPECT_FALSE(PieceGrid({}, 0.3f).Raycast(ray, 0.0f)) << "nor does an empty wall";
}

}  // namespace
