// Costs of the engine's frame: routines that wait and resume, a standing wall, and waking a large
// scene.

#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/visuals/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

struct Ticker : Engine::Behaviour {
    int ticks = 0;
    Engine::Routine EveryFrame() {
        for (;;) {
            co_await Engine::NextFrame{};
            ++ticks;
        }
    }
};

struct Piece : Engine::Behaviour {
    int woken = 0;
    void Awake() override { ++woken; }
};

// One frame in which 10,000 routines resume from a wait and wait again.
void BM_FrameWith10000Routines(benchmark::State& state) {
    Engine::Runtime rt;
    Engine::Scene& scene = rt.OpenEmptyScene();
    std::vector<Ticker*> owners;
    for (int i = 0; i < 100; ++i) {
        owners.push_back(&scene.CreateObject("Owner").AddComponent<Ticker>());
    }
    for (int i = 0; i < 10000; ++i) {
        Ticker* o = owners[static_cast<std::size_t>(i % 100)];
        o->StartRoutine(o->EveryFrame());
    }
    rt.Step(1.0f / 60.0f);
    for (auto _ : state) {
        rt.Step(1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(owners.front()->ticks);
}
BENCHMARK(BM_FrameWith10000Routines)->Unit(benchmark::kMicrosecond);

// A wall piece's own behaviour as the game's are: state and calls, but no per-frame hook.
struct Brick : Engine::Behaviour {
    int hits = 0;
    void Hit() { ++hits; }
};

// One frame of a wall that stands: range(0) pieces, each with a box collider (static: no body), a
// renderer and a scripted component without per-frame, fixed-update or late hooks, in a 100-wide
// grid; with range(1) = 1 the physics world steps them too. The components of a wall that stands
// cost nothing per frame: with the physics world off, compare the sizes. With it on, what a piece
// costs is the physics step's (Bullet walks every collision object, the world checks whether
// each static one moved).
void BM_FrameOfAStandingWall(benchmark::State& state) {
    Engine::Runtime rt;
    if (state.range(1) != 0) {
        rt.AddSubsystem<Engine::PhysicsWorld>();
    }
    Engine::Scene& scene = rt.OpenEmptyScene("Wall");
    const auto pieces = static_cast<int>(state.range(0));
    for (int i = 0; i < pieces; ++i) {
        Engine::GameObject& piece = scene.CreateObject("Piece");
        piece.GetTransform().SetPosition(
            {static_cast<float>(i % 100) * 0.5f, static_cast<float>(i / 100) * 0.5f, 5.0f});
        piece.AddComponent<Engine::BoxCollider>(glm::vec3(0.5f));
        piece.AddComponent<Engine::MeshRenderer>();
        piece.AddComponent<Brick>();
    }
    rt.RunFrames(3, 0.02f);  // starts and the first fixed updates are behind us
    for (auto _ : state) {
        rt.Step(0.02f);  // one fixed update a frame, as at 50 frames a second
    }
    state.counters["pieces"] = static_cast<double>(pieces);
}
BENCHMARK(BM_FrameOfAStandingWall)
    ->ArgsProduct({{0, 1000, 10000}, {0, 1}})
    ->ArgNames({"pieces", "physics"})
    ->Unit(benchmark::kMicrosecond);

// Building and waking a scene of 10,000 objects: 100 rows of 100 pieces, each with a component.
void BM_BuildAndWake10000Objects(benchmark::State& state) {
    Engine::Runtime rt;
    rt.SetBuildList({{"Wall", [](Engine::Scene& s) {
                          for (int row = 0; row < 100; ++row) {
                              Engine::GameObject& r = s.CreateObject("Row");
                              for (int i = 0; i < 99; ++i) {
                                  Engine::GameObject& p =
                                      s.CreateObject("Piece", &r.GetTransform());
                                  p.GetTransform().SetLocalPosition(
                                      {static_cast<float>(i), static_cast<float>(row), 0});
                                  p.AddComponent<Piece>();
                              }
                          }
                      }}});
    for (auto _ : state) {
        Engine::Scene& scene = rt.OpenScene(0);
        benchmark::DoNotOptimize(scene.GetObjectCount());
        state.PauseTiming();
        rt.OpenEmptyScene();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildAndWake10000Objects)->Unit(benchmark::kMillisecond);

}  // namespace
