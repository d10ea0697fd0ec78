// The mixer's cost per frame of the game: one 60 Hz frame's worth of samples at 48 kHz stereo,
// with 16 voices playing at once (resampled from 22,050 Hz, each at its own pitch) under the
// limiter.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/Mixer.h"

namespace {

constexpr int kRate = 48000;
constexpr std::size_t kFrameSamples = kRate / 60;

std::shared_ptr<const Engine::SoundClip> Noise(int seed) {
    auto clip = std::make_shared<Engine::SoundClip>();
    std::uint32_t x = 0x9E3779B9u * static_cast<std::uint32_t>(seed + 1);
    clip->samples.resize(22050);
    for (auto& s : clip->samples) {
        x = x * 1664525u + 1013904223u;
        s = static_cast<std::int16_t>(static_cast<std::int32_t>(x >> 16) - 32768);
    }
    return clip;
}

void BM_MixOneFrame(benchmark::State& state) {
    const int voices = static_cast<int>(state.range(0));
    Engine::Mixer mixer(kRate, 2);
    for (int i = 0; i < voices; ++i) {
        // Looping, so that the count stays the same however long the benchmark runs.
        mixer.Play(Noise(i), {.volume = 0.8f, .pitch = 0.8f + 0.03f * i, .loop = true, .limit = 4});
    }
    std::vector<float> out(kFrameSamples * 2);
    for (auto _ : state) {
        mixer.Mix(out.data(), kFrameSamples);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kFrameSamples));
}
BENCHMARK(BM_MixOneFrame)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace
