#include "framework/signal/SignalObserver.h"

#include <gtest/gtest.h>

#include "framework/signal/SignalBus.h"

using Template::Scripts::Signal::FiredSignal;
using Template::Scripts::Signal::SignalBus;
using Template::Scripts::Signal::SignalObserver;

namespace ObserverTest {
struct WallHit {
    int pieces = 0;
    bool destroy = false;
};
void to_json(nlohmann::json& j, const WallHit& w) {
    j = {{"pieces", w.pieces}, {"Destroy", w.destroy}};
}

struct Outer {
    struct Quiet {};
};
}  // namespace ObserverTest

TEST(SignalObserver, SeesEveryFiredRecordWithItsShortNameAndFields) {
    std::vector<FiredSignal> seen;
    SignalObserver::Set([&](const FiredSignal& f) { seen.push_back(f); });
    SignalBus bus;
    bus.Fire(ObserverTest::WallHit{3, true});
    bus.Fire(ObserverTest::Outer::Quiet{});
    SignalObserver::Set(nullptr);
    bus.Fire(ObserverTest::WallHit{});

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].type, "WallHit");
    EXPECT_EQ(seen[0].fields, (nlohmann::json{{"pieces", 3}, {"Destroy", true}}));
    EXPECT_EQ(seen[1].type, "Quiet");
    EXPECT_TRUE(seen[1].fields.is_object() && seen[1].fields.empty());
}
