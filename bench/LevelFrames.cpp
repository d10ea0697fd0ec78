// The game's own work per frame on level 10, without drawing: the built-in player plays the same
// 3600 frames (a minute) at 1/60 s that the web page times in the browser
// (wallsmash.measureFrames), so the two figures compare the same work.

#include <benchmark/benchmark.h>

#include "app/common/FrameWork.h"

namespace {

constexpr int kLevel = 10;
constexpr int kFrames = 3600;

void BM_Level10Frames(benchmark::State& state) {
    for (auto _ : state) {
        const Wallsmash::FrameWork work =
            Wallsmash::MeasureFrameWork(WALLSMASH_ASSETS_DIR, kLevel, kFrames);
        if (!work.problem.empty()) {
            state.SkipWithError(work.problem.c_str());
            return;
        }
        state.SetIterationTime(work.seconds);
        state.counters["ms_per_frame"] = work.seconds * 1000.0 / work.frames;
    }
}
BENCHMARK(BM_Level10Frames)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
