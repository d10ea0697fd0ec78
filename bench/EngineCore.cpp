// Costs of the engine's frame: routines that wait and resume, and waking a large scene.

#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"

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
