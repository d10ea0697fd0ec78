/*
 * Pins the order of a TimeService pass and what happens when updaters change the delta or the list
 * in the middle of it. Each RecordingUpdater writes its name to a shared list of calls, so the
 * order across updaters can be compared, and keeps the deltas it received for itself.
 */
#include "framework/time_services/TimeService.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using Template::Scripts::TimeServices::IUpdater;
using Template::Scripts::TimeServices::TimeService;

namespace {

// Records the deltas it sees and runs an optional action on each update.
class RecordingUpdater final : public IUpdater {
public:
    RecordingUpdater(std::string name, std::vector<std::string>& calls)
        : _name(std::move(name)), _calls(calls) {}

    void OnUpdate(float& deltaTime) override {
        // Name and delta are noted before the action runs, so an action sees its own call in the
        // list and cannot alter the delta recorded here.
        _calls.push_back(_name);
        seen.push_back(deltaTime);
        if (action) {
            action(deltaTime);
        }
    }

    std::vector<float> seen;
    std::function<void(float&)> action;

private:
    std::string _name;
    std::vector<std::string>& _calls;
};

class TimeServiceTest : public ::testing::Test {
protected:
    // Declared before the updaters, which hold a reference to it.
    std::vector<std::string> calls;
    RecordingUpdater a{"a", calls};
    RecordingUpdater b{"b", calls};
    RecordingUpdater c{"c", calls};
    TimeService service;
};

}  // namespace

// The list a, b, a loses its first a and becomes b, a. Removing c, which was never registered,
// changes nothing.
TEST_F(TimeServiceTest, UpdatesInRegistrationOrderAndRemovesTheFirstRegistration) {
    service.Register(a);
    service.Register(b);
    service.Register(a);
    service.UnRegister(a);
    service.UnRegister(c);
    service.UpdateFromMono(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a"}));
}

// The delta is passed by reference along the list: a sees 0.5 and halves it, b sees 0.25. The next
// frame starts from its own 0.5 again.
TEST_F(TimeServiceTest, AChangedDeltaReachesLaterUpdatersOfTheSameFrameOnly) {
    a.action = [](float& delta) { delta /= 2; };
    service.Register(a);
    service.Register(b);
    service.UpdateFromMono(0.5f);
    service.UpdateFromMono(0.5f);
    EXPECT_EQ(a.seen, (std::vector<float>{0.5f, 0.5f}));
    EXPECT_EQ(b.seen, (std::vector<float>{0.25f, 0.25f}));
}

TEST_F(TimeServiceTest, AnUpdaterRegisteredDuringThePassRunsInThatPass) {
    a.action = [this](float&) {
        // True on a's first call, since its name is already in the list, so c is registered just
        // once.
        if (calls.size() == 1) {
            service.Register(c);
        }
    };
    service.Register(a);
    service.UpdateFromMono(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
}

// With a, b, c registered, removing a during its own update moves b into the place just visited,
// and the pass goes on with c. The next frame runs b and c as usual.
TEST_F(TimeServiceTest, RemovingTheCurrentUpdaterSkipsTheNextOneForThatFrame) {
    a.action = [this](float&) { service.UnRegister(a); };
    service.Register(a);
    service.Register(b);
    service.Register(c);
    service.UpdateFromMono(0.1f);
    service.UpdateFromMono(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c", "b", "c"}));
}
