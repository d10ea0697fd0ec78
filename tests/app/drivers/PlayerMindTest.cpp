// The built-in player's choices while a level drags on, and its aim at walls of any size.

#include "app/drivers/PlayerMind.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Wallsmash::PlayerMind;
using Wallsmash::PlayerMove;
using Wallsmash::PlayerPlan;
using Wallsmash::PlayState;

// A wall of `columns` by `rows` unit cubes of `health` before the camera, the game's chain of
// four weapons, and a grid of the weapons named, all ready.
PlayState Level(int columns, int rows, float health, const std::vector<std::string>& cells) {
    PlayState state;
    state.weapons = {{"Ball", 20, 1.2f, "Bomb"},
                     {"Bomb", 35, 1.5f, "Rocket"},
                     {"Rocket", 70, 2.1f, "Bear"},
                     {"Bear", 160, 3.0f, "Bear"}};
    for (const std::string& name : cells) {
        const float x = 135.0f + 270.0f * static_cast<float>(state.cells.size() % 4);
        const float y = state.cells.size() < 4 ? 450.0f : 200.0f;
        state.cells.push_back({name, true, {x, y}});
    }
    state.gridAreas.push_back({{0.0f, 0.0f}, {1080.0f, 600.0f}});
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const glm::vec3 min{static_cast<float>(c) - 0.5f * static_cast<float>(columns),
                                static_cast<float>(r), 4.0f};
            state.pieces.push_back({min, min + glm::vec3(1.0f), health});
        }
    }
    state.wallPieces = columns * rows;
    state.wallBroken = true;
    state.bots = 3;
    state.destroyTime = 5.0f;
    const float distance = std::max(14.0f, static_cast<float>(std::max(columns, rows)) * 2.2f);
    state.view = PlayState::View{{0.0f, static_cast<float>(rows) * 0.4f, 4.0f - distance},
                                 {1.0f, 0.0f, 0.0f, 0.0f},
                                 60.0f,
                                 {1080.0f, 1920.0f}};
    state.launcher = {0.0f, 1.2f, -7.0f};
    return state;
}

PlayerPlan Siege(bool breakNow = false) {
    PlayerPlan plan;
    plan.siege = true;
    plan.breakNow = breakNow;
    return plan;
}

TEST(PlayerMind, ABesiegedLevelSavesUpAndSpendsOnlyWhatKeepsItGoing) {
    struct Case {
        const char* what;
        std::vector<std::string> cells;
        PlayerPlan plan;
        PlayerMove::Kind kind;
        std::string weapon;
    };
    // A wall of 10 by 8 pieces of 30: no run of the grid's weapons brings it down.
    const Case cases[] = {
        {"an equal pair is merged, not launched",
         {"Rocket", "Rocket", "Ball"},
         Siege(),
         PlayerMove::Kind::Merge,
         "Rocket"},
        {"before the bots win, the cheapest weapon that breaks a piece goes",
         {"Rocket", "Bomb", "Ball"},
         Siege(true),
         PlayerMove::Kind::Launch,
         "Bomb"},
        {"else the player waits", {"Rocket", "Bomb", "Ball"}, Siege(), PlayerMove::Kind::Wait, ""},
        {"a full grid with nothing to merge makes room with its weakest weapon",
         {"Rocket", "Bomb", "Ball", "Bear"},
         Siege(),
         PlayerMove::Kind::Launch,
         "Ball"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PlayState state = Level(10, 8, 30.0f, c.cells);
        PlayState full = state;
        if (c.cells.size() < 4) {
            full.cells.push_back({});  // a free cell: the grid has room
        }
        const PlayerMove move = PlayerMind::Choose(full, c.plan);
        EXPECT_EQ(move.kind, c.kind);
        EXPECT_EQ(move.weapon, c.weapon);
    }
}

TEST(PlayerMind, BringsTheWallDownOnlyInARunShortEnoughForTheBots) {
    // Three pieces far apart, each of them broken by any one launch.
    PlayState state = Level(9, 1, 30.0f, {"Rocket", "Rocket", "Rocket", "Bomb"});
    std::vector<PlayState::Piece> apart;
    for (int i : {0, 4, 8}) {
        apart.push_back(state.pieces[static_cast<std::size_t>(i)]);
    }
    state.pieces = apart;
    state.wallPieces = 9;
    for (std::size_t most : {2u, 3u, 4u}) {
        SCOPED_TRACE(most);
        PlayerPlan plan = Siege();
        plan.finishLaunches = most;
        const PlayerMove move = PlayerMind::Choose(state, plan);
        if (most < 3) {
            EXPECT_NE(move.kind, PlayerMove::Kind::Launch) << "three launches are needed";
        } else {
            EXPECT_EQ(move.kind, PlayerMove::Kind::Launch);
            EXPECT_EQ(move.weapon, "Rocket") << "the strongest first";
        }
    }
}

TEST(PlayerMind, AimsAtWallsOfAnySizeWhereTheBlastBreaksPieces) {
    // Walls of up to kEveryPieceUpTo pieces have each of them tried; larger ones a few spots. A
    // few spots do nearly as well as the best of all on a wall of one kind of piece.
    int best = 0;
    for (int side : {4, 11, 40, 150}) {
        SCOPED_TRACE(side);
        const PlayState state = Level(side, side, 30.0f, {"Rocket"});
        const Wallsmash::PieceGrid wall(state.pieces, state.projectileSize);
        const auto aim = PlayerMind::Aim(state, wall, state.weapons[2]);
        ASSERT_TRUE(aim);
        EXPECT_TRUE(PlayerMind::CanLaunchAt(state, aim->screen));
        // Every piece the blast breaks lies within the rocket's reach of 2 of its centre.
        EXPECT_GE(aim->breaks, 4);
        EXPECT_LE(aim->breaks, 36);
        if (state.pieces.size() <= PlayerMind::kEveryPieceUpTo) {
            best = std::max(best, aim->breaks);
        } else {
            EXPECT_GE(aim->breaks * 5, best * 4) << "the best of every spot breaks " << best;
        }
    }
}

}  // namespace
