/*
 * Checks that the component passes each frame's delta from the runtime to its updaters, and stops
 * when its object is inactive. Updaters may be registered on the component or on the service it
 * hands out.
 */
#include "framework/time_services/TimeServiceMono.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "framework/time_services/IUpdater.h"

using Template::Scripts::TimeServices::IUpdater;
using Template::Scripts::TimeServices::TimeServiceMono;

namespace {

class DeltaRecorder final : public IUpdater {
public:
    void OnUpdate(float& deltaTime) override { seen.push_back(deltaTime); }
    std::vector<float> seen;
};

}  // namespace

// The third step comes after UnRegister and leaves no entry. The deltas are exact in binary, so
// comparing floats for equality works here.
TEST(TimeServiceMono, UpdatesItsUpdatersOnceAFrameWithTheFrameDelta) {
    Engine::Runtime runtime;
    Engine::Scene& scene = runtime.OpenEmptyScene();
    auto& mono = scene.CreateObject("Time").AddComponent<TimeServiceMono>();
    DeltaRecorder recorder;
    mono.Register(recorder);
    runtime.Step(0.25f);
    runtime.Step(0.125f);
    mono.UnRegister(recorder);
    runtime.Step(0.25f);
    EXPECT_EQ(recorder.seen, (std::vector<float>{0.25f, 0.125f}));
}

TEST(TimeServiceMono, StopsUpdatingWhileItsObjectIsInactive) {
    Engine::Runtime runtime;
    Engine::Scene& scene = runtime.OpenEmptyScene();
    Engine::GameObject& object = scene.CreateObject("Time");
    auto& mono = object.AddComponent<TimeServiceMono>();
    DeltaRecorder recorder;
    // Registered through the service instead of the component; the frame still reaches it.
    mono.GetService().Register(recorder);
    runtime.Step(0.1f);
    object.SetActive(false);
    runtime.Step(0.1f);
    EXPECT_EQ(recorder.seen.size(), 1u);
}
