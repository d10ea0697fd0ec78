// Cost of delivering one signal record to its subscribers.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "framework/signal/SignalBus.h"

namespace {

struct WallData {
    int pieces = 0;
    bool destroy = false;
    bool rebuild = false;
    bool add = false;
};

struct Counter : Engine::Object {
    int total = 0;
    void OnWallData(WallData data) { total += data.pieces; }
};

void FireTo(benchmark::State& state, int subscribers) {
    Template::Scripts::Signal::SignalBus bus;
    std::vector<std::unique_ptr<Counter>> receivers;
    for (int i = 0; i < subscribers; ++i) {
        receivers.push_back(std::make_unique<Counter>());
        bus.Sub(*receivers.back(), &Counter::OnWallData);
    }
    WallData data{1, true, false, false};
    for (auto _ : state) {
        benchmark::DoNotOptimize(data);
        bus.Fire(data);
    }
    benchmark::DoNotOptimize(receivers.front()->total);
}

void BM_FireToOneSubscriber(benchmark::State& state) {
    FireTo(state, 1);
}
void BM_FireToTenSubscribers(benchmark::State& state) {
    FireTo(state, 10);
}

}  // namespace

BENCHMARK(BM_FireToOneSubscriber);
BENCHMARK(BM_FireToTenSubscribers);
