// Cost of delivering one signal record to its subscribers, beside a bare delegate loop that
// delivers the same record to the same receivers with none of the bus's guarantees.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/RuntimeServices.h"
#include "framework/signal/SignalBus.h"

namespace {

// Handed to receivers by value, so each one gets its own copy. The benchmarks send pieces = 1,
// which makes every delivery add 1 to a receiver's total.
struct WallData {
    int pieces = 0;
    bool destroy = false;
    bool rebuild = false;
    bool add = false;
};

// The run the receivers and the bus belong to.
struct BenchRun {
    Engine::RuntimeServices services;
    Engine::ObjectRegistry::Scope ids{services.GetObjects()};
};

// The sum gives each delivery a visible effect, which is read after the loop so that the work
// cannot be dropped as unused.
struct Counter : Engine::Object {
    int total = 0;
    void OnWallData(WallData data) { total += data.pieces; }
};

// A typical delegate: an object and a thunk that calls one member function on it.
struct Delegate {
    // Not owned, and its type is erased: it must point to the same class that the thunk beside it
    // was made for, because the thunk casts it back unchecked.
    void* object = nullptr;
    void (*call)(void*, const WallData&) = nullptr;
};

// The method is a template argument, so it is fixed when the thunk is compiled and only the call
// to the thunk goes through a pointer.
template <class R, void (R::*Method)(WallData)>
void MemberThunk(void* object, const WallData& data) {
    (static_cast<R*>(object)->*Method)(data);
}

// Each receiver is allocated on its own, so its address stays the same when the vector grows or is
// returned. Delegates and lambdas keep raw pointers to them.
std::vector<std::unique_ptr<Counter>> MakeReceivers(int count) {
    std::vector<std::unique_ptr<Counter>> receivers;
    for (int i = 0; i < count; ++i) {
        receivers.push_back(std::make_unique<Counter>());
    }
    return receivers;
}

void DelegatesTo(benchmark::State& state, int subscribers) {
    BenchRun run;
    auto receivers = MakeReceivers(subscribers);
    std::vector<Delegate> delegates;
    for (const auto& receiver : receivers) {
        delegates.push_back({receiver.get(), &MemberThunk<Counter, &Counter::OnWallData>});
    }
    WallData data{1, true, false, false};
    for (auto _ : state) {
        benchmark::DoNotOptimize(data);
        for (const Delegate& d : delegates) {
            d.call(d.object, data);
        }
    }
    benchmark::DoNotOptimize(receivers.front()->total);
}

void FireTo(benchmark::State& state, int subscribers) {
    BenchRun run;
    Template::Scripts::Signal::SignalBus bus;
    auto receivers = MakeReceivers(subscribers);
    for (const auto& receiver : receivers) {
        bus.Sub(*receiver, &Counter::OnWallData);
    }
    WallData data{1, true, false, false};
    for (auto _ : state) {
        benchmark::DoNotOptimize(data);
        bus.Fire(data);
    }
    benchmark::DoNotOptimize(receivers.front()->total);
}

// Lambdas bound to a receiver, as components subscribe when a method does not fit.
void FireToLambdas(benchmark::State& state, int subscribers) {
    BenchRun run;
    Template::Scripts::Signal::SignalBus bus;
    auto receivers = MakeReceivers(subscribers);
    for (const auto& receiver : receivers) {
        Counter* counter = receiver.get();
        bus.Sub<WallData>(*counter, [counter](WallData data) { counter->OnWallData(data); });
    }
    WallData data{1, true, false, false};
    for (auto _ : state) {
        benchmark::DoNotOptimize(data);
        bus.Fire(data);
    }
    benchmark::DoNotOptimize(receivers.front()->total);
}

// One and ten subscribers together separate the fixed cost from the cost per receiver: if one
// takes 20 ns and ten take 110 ns, each further receiver costs (110 - 20) / 9 = 10 ns.
void BM_DelegatesToOneSubscriber(benchmark::State& state) {
    DelegatesTo(state, 1);
}
void BM_DelegatesToTenSubscribers(benchmark::State& state) {
    DelegatesTo(state, 10);
}
void BM_FireToOneSubscriber(benchmark::State& state) {
    FireTo(state, 1);
}
void BM_FireToTenSubscribers(benchmark::State& state) {
    FireTo(state, 10);
}
void BM_FireToOneLambdaSubscriber(benchmark::State& state) {
    FireToLambdas(state, 1);
}
void BM_FireToTenLambdaSubscribers(benchmark::State& state) {
    FireToLambdas(state, 10);
}

}  // namespace

BENCHMARK(BM_DelegatesToOneSubscriber);
BENCHMARK(BM_DelegatesToTenSubscribers);
BENCHMARK(BM_FireToOneSubscriber);
BENCHMARK(BM_FireToTenSubscribers);
BENCHMARK(BM_FireToOneLambdaSubscriber);
BENCHMARK(BM_FireToTenLambdaSubscribers);
