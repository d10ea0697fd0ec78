// One choice of the built-in player before a square wall of unit pieces (10,000 of them: 100 rows
// of 100, and larger and smaller walls to show how the cost grows), with a full grid of eight
// weapons, pairs among them, after the wall has first broken: it weighs bringing the wall down,
// merging each pair against launching it, and launching the strongest.

#include <cmath>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/drivers/PlayerMind.h"

namespace {

using Wallsmash::PlayState;

PlayState WallBefore(int side) {
    PlayState state;
    const char* const names[] = {"CannonBall", "Grenade", "StreetProp1", "RocketCruise",
                                 "Axe",        "Pizza",   "Bear",        "BowlingProp1"};
    const float damage[] = {20, 35, 50, 70, 95, 125, 160, 200};
    const float radius[] = {1.2f, 1.5f, 1.8f, 2.1f, 2.4f, 2.7f, 3.0f, 3.3f};
    for (int i = 0; i < 8; ++i) {
        state.weapons.push_back({names[i], damage[i], radius[i], names[i < 7 ? i + 1 : i]});
    }
    for (const char* name :
         {"Bear", "Pizza", "Pizza", "Axe", "RocketCruise", "StreetProp1", "Grenade", "Grenade"}) {
        const float x = 135.0f + 270.0f * static_cast<float>(state.cells.size() % 4);
        const float y = state.cells.size() < 4 ? 450.0f : 200.0f;
        state.cells.push_back({name, true, {x, y}});
    }
    state.gridAreas.push_back({{0.0f, 0.0f}, {1080.0f, 600.0f}});
    const float half = static_cast<float>(side) * 0.5f;
    for (int row = 0; row < side; ++row) {
        for (int col = 0; col < side; ++col) {
            const glm::vec3 min{static_cast<float>(col) - half, static_cast<float>(row), 4.0f};
            state.pieces.push_back({min, min + glm::vec3(1.0f), 50.0f});
        }
    }
    state.wallPieces = side * side;
    state.wallBroken = true;
    state.bots = 5;
    state.destroyTime = 5.0f;
    // The camera stands back far enough to show the whole wall above the grid.
    const float distance = std::max(14.0f, static_cast<float>(side) * 2.2f);
    state.view = PlayState::View{
        {0.0f, half * 0.8f, 4.0f - distance}, {1.0f, 0.0f, 0.0f, 0.0f}, 60.0f, {1080.0f, 1920.0f}};
    state.launcher = {0.0f, 1.2f, 4.0f - distance * 0.5f};
    return state;
}

void BM_OneChoice(benchmark::State& bench) {
    const int side = static_cast<int>(bench.range(0));
    const PlayState state = WallBefore(side);
    Wallsmash::PlayerPlan plan;
    plan.patient = false;
    Wallsmash::PlayerMove move;
    for (auto _ : bench) {
        move = Wallsmash::PlayerMind::Choose(state, plan);
        benchmark::DoNotOptimize(move);
    }
    if (move.kind == Wallsmash::PlayerMove::Kind::Wait) {
        bench.SkipWithError("the player found nothing to do");
    }
    bench.SetComplexityN(side * side);
    bench.counters["pieces"] = side * side;
}
BENCHMARK(BM_OneChoice)
    ->Arg(10)
    ->Arg(32)
    ->Arg(100)
    ->Arg(316)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

}  // namespace
