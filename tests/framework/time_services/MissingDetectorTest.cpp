/*
 * Checks a detector that, on each update of the time service, compares the clock with a stored
 * moment, reports a gap of more than one second to its handlers and stores the present. The tests
 * drive it with a hand-set clock and an in-memory store, so no real time passes. The later tests
 * cover lifetime: detector and service may be destroyed in either order.
 */
#include "framework/time_services/MissingDetector.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/WorkerPool.h"

#include "ManualClock.h"
#include "MemoryFile.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "framework/savable/SavableAPI.h"
#include "framework/time_services/TimeService.h"
#include "framework/time_services/TimeServiceMono.h"

using Template::Scripts::Savable::SavableAPI;
using Template::Scripts::TimeServices::DateTime;
using Template::Scripts::TimeServices::IMissingHandler;
using Template::Scripts::TimeServices::MissingDetector;
using Template::Scripts::TimeServices::TimeService;
using Template::Scripts::TimeServices::TimeServiceMono;
using TimeServicesTest::ManualClock;
using TimeServicesTest::MemoryFile;

namespace {

class RecordingHandler final : public IMissingHandler {
public:
    void OnMissing(double secondMissing) override { seen.push_back(secondMissing); }
    std::vector<double> seen;
};

// Keeps a detector on the scene's time service, as a game's offline-bonus set-up would.
class DetectorOwner final : public Engine::Behaviour {
public:
    // Optional because the component is created without arguments, while the detector needs its
    // store, service and clock first.
    std::optional<MissingDetector> detector;
};

constexpr std::uint16_t kId = 3;

// The file and the pool are declared before the store that is built on them, so they also outlive
// it.
class MissingDetectorTest : public ::testing::Test {
protected:
    // The frame length is not what the detector measures: gaps come from the manual clock, which
    // moves only when a test advances it.
    void Frame() { service.UpdateFromMono(0.016f); }

    MemoryFile file;
    Engine::WorkerPool pool;
    SavableAPI store{{"missing.save"}, file, {&pool}};
    ManualClock clock{DateTime::FromDate(2024, 5, 1, 12, 0, 0)};
    TimeService service;
    RecordingHandler handler;
};

}  // namespace

TEST_F(MissingDetectorTest, ReportsTheTimeSinceTheStoredMomentOnceAndStoresThePresent) {
    // The stored moment lies ten seconds back, so the first frame reports 10.0. The second finds a
    // gap of 0.5 s, which is too short to report but is still stored.
    store.SaveLong(kId, clock.GetNow().AddTicks(-10 * DateTime::TicksPerSecond).GetTicks());
    MissingDetector detector(store, service, kId, clock);
    detector.Register(handler);
    Frame();
    clock.AdvanceSeconds(0.5);
    Frame();
    ASSERT_EQ(handler.seen.size(), 1u);
    EXPECT_DOUBLE_EQ(handler.seen[0], 10.0);
    EXPECT_EQ(store.GetLong(kId), clock.GetNow().GetTicks());
}

TEST_F(MissingDetectorTest, ReportsOnlyGapsOfMoreThanOneSecond) {
    MissingDetector detector(store, service, kId, clock);
    detector.Register(handler);
    Frame();  // an empty store reads as now
    clock.AdvanceSeconds(1.0);
    Frame();
    clock.AdvanceSeconds(1.2);
    Frame();
    clock.AdvanceSeconds(-60.0);  // the device's clock was set back
    Frame();
    ASSERT_EQ(handler.seen.size(), 1u);
    // Exactly 1.0 s is not enough, and the step back of 60 s is ignored. The value is 1.2 and not
    // 2.2, because the frame before had already stored its own time.
    EXPECT_DOUBLE_EQ(handler.seen[0], 1.2);
}

TEST_F(MissingDetectorTest, TellsHandlersInRegistrationOrder) {
    MissingDetector detector(store, service, kId, clock);
    std::vector<int> order;
    struct Tagged final : IMissingHandler {
        Tagged(int tag, std::vector<int>& order) : tag(tag), order(order) {}
        void OnMissing(double) override { order.push_back(tag); }
        int tag;
        std::vector<int>& order;
    } first(1, order), second(2, order);
    detector.Register(first);
    detector.Register(second);
    // Registering again adds a second entry, giving first, second, first. UnRegister drops the
    // earliest, which leaves second and first, hence {2, 1}.
    detector.Register(first);
    detector.UnRegister(first);
    detector.FireMissingEvent(5.0);
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
}

TEST_F(MissingDetectorTest, ReadsAStoredValueOutsideTheCalendarAsNow) {
    // A negative tick count is no valid date; it must neither throw nor be reported as a huge gap,
    // and the next frame replaces it.
    store.SaveLong(kId, -1);
    MissingDetector detector(store, service, kId, clock);
    detector.Register(handler);
    Frame();
    EXPECT_TRUE(handler.seen.empty());
    EXPECT_EQ(store.GetLong(kId), clock.GetNow().GetTicks());
}

TEST_F(MissingDetectorTest, LeavesTheTimeServiceWhenDestroyed) {
    { MissingDetector detector(store, service, kId, clock); }
    // The detector has left the service by now, so this update must not reach it, and nothing is
    // saved.
    Frame();
    EXPECT_EQ(store.SavedTimes(), 0u);
}

TEST_F(MissingDetectorTest, OutlivesItsTimeServiceWhenTheSceneTearsTheServiceDownFirst) {
    Engine::Runtime runtime;
    Engine::Scene& scene = runtime.OpenEmptyScene();
    auto& time = scene.CreateObject("Time").AddComponent<TimeServiceMono>();
    auto& owner = scene.CreateObject("Bonus").AddComponent<DetectorOwner>();
    owner.detector.emplace(store, time.GetService(), kId, clock);
    owner.detector->Register(handler);
    // Stepping the runtime updates the service through its component; the stored time proves that
    // the detector was attached.
    runtime.Step(0.02f);
    EXPECT_EQ(store.GetLong(kId), clock.GetNow().GetTicks());
    // The objects go in scene order, so the service is destroyed before the detector leaves it.
    runtime.OpenEmptyScene("Next");
    EXPECT_TRUE(handler.seen.empty());
}

TEST_F(MissingDetectorTest, CanBeDestroyedAfterItsTimeService) {
    std::optional<TimeService> early(std::in_place);
    std::optional<MissingDetector> detector(std::in_place, store, *early, kId, clock);
    // The service goes first, so the detector's own destructor must not touch it. There is nothing
    // to compare: the test passes by reaching its end.
    early.reset();
    detector.reset();
}
