#include "engine/core/Runtime.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace Engine {
namespace {
// Live runtimes in creation order; the newest is the current one, whatever order they end in.
thread_local std::vector<Runtime*> g_live;
}  // namespace

// By index, so that a subsystem added from inside a hook does not invalidate the walk.
template <class F>
void Runtime::EachSubsystem(F&& call) {
    for (std::size_t i = 0; i < _subsystems.size(); ++i) {
        call(*_subsystems[i].second);
    }
}

Runtime::Runtime() {
    g_live.push_back(this);
}

Runtime::~Runtime() {
    CloseScene();
    _subsystems.clear();
    std::erase(g_live, this);
}

Runtime& Runtime::Current() {
    if (g_live.empty()) {
        throw MissingObjectError("no runtime is running");
    }
    return *g_live.back();
}

Runtime* Runtime::TryCurrent() noexcept {
    return g_live.empty() ? nullptr : g_live.back();
}

Scene& Runtime::activeScene() const {
    if (!_scene) {
        throw MissingObjectError("no scene is open");
    }
    return *_scene;
}

void Runtime::CloseScene() {
    if (!_scene) {
        return;
    }
    EachSubsystem([&](Subsystem& system) { system.OnSceneUnloading(*_scene); });
    _scene.reset();
}

Scene& Runtime::OpenEmptyScene(std::string name) {
    CloseScene();
    _scene = std::make_unique<Scene>(*this, std::move(name), -1);
    return *_scene;
}

Scene& Runtime::OpenScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildList()) {
        throw std::out_of_range("scene build index " + std::to_string(buildIndex) +
                                " is not in the build list of " +
                                std::to_string(sceneCountInBuildList()) + " scenes");
    }
    CloseScene();
    const SceneEntry& entry = _buildList[static_cast<std::size_t>(buildIndex)];
    _scene = std::make_unique<Scene>(*this, entry.name, buildIndex);
    {
        Scene::BuildScope scope(*_scene);
        if (entry.build) {
            entry.build(*_scene);
        }
    }
    EachSubsystem([&](Subsystem& system) { system.OnSceneLoaded(*_scene); });
    if (onSceneLoaded) {
        onSceneLoaded(*_scene);
    }
    return *_scene;
}

void Runtime::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildList()) {
        Log::Error("cannot load scene " + std::to_string(buildIndex) + ": the build list has " +
                   std::to_string(sceneCountInBuildList()) + " scenes");
        return;
    }
    _pendingLoad = buildIndex;
}

void Runtime::Step(float realSeconds) {
    FrameClock& c = _clock;
    c.unscaledDeltaTime = std::clamp(realSeconds, 0.0f, c.maximumDeltaTime);
    c.deltaTime = c.unscaledDeltaTime * c.timeScale;
    c.realTime += c.unscaledDeltaTime;
    c.gameTime += c.deltaTime;
    ++c.frameCount;

    EachSubsystem([&](Subsystem& system) { system.OnFrameBegin(); });
    Scene* scene = _scene.get();
    if (scene != nullptr) {
        scene->RunPendingStarts();
        _accumulator += c.deltaTime;
        // The slack keeps 0.02 s frames from drifting into an extra or a missing step.
        while (_accumulator + 1e-7 >= c.fixedDeltaTime) {
            _accumulator -= c.fixedDeltaTime;
            c.fixedTime += c.fixedDeltaTime;
            c.inFixedStep = true;
            scene->RunPendingStarts();
            scene->RunFixedUpdate();
            EachSubsystem([&](Subsystem& system) { system.OnFixedUpdate(c.fixedDeltaTime); });
            c.inFixedStep = false;
        }
        scene->RunPendingStarts();
        scene->RunUpdate();
        scene->ResumeRoutines(c.gameTime, c.frameCount);
        scene->RunLateUpdate();
    }
    EachSubsystem([&](Subsystem& system) { system.OnAfterLateUpdate(c.deltaTime); });
    if (scene != nullptr) {
        EachSubsystem([&](Subsystem& system) { system.OnDraw(*scene); });
        scene->RunGui();
        scene->ProcessDestroys(c.gameTime);
    }
    EachSubsystem([&](Subsystem& system) { system.OnFrameEnd(); });
    if (_pendingLoad) {
        int index = *_pendingLoad;
        _pendingLoad.reset();
        OpenScene(index);
    }
}

void Runtime::RunFrames(int count, float realSeconds) {
    for (int i = 0; i < count; ++i) {
        Step(realSeconds);
    }
}

void Runtime::RunSeconds(double seconds, float realSeconds) {
    double end = _clock.gameTime + seconds - 1e-9;
    while (_clock.gameTime < end) {
        Step(realSeconds);
    }
}

namespace Time {
namespace {
const FrameClock* Clock() noexcept {
    Runtime* r = Runtime::TryCurrent();
    return r ? &r->clock() : nullptr;
}
}  // namespace

double GameTime() noexcept {
    const FrameClock* c = Clock();
    return c ? (c->inFixedStep ? c->fixedTime : c->gameTime) : 0.0;
}
float DeltaTime() noexcept {
    const FrameClock* c = Clock();
    return c ? (c->inFixedStep ? c->fixedDeltaTime : c->deltaTime) : 0.0f;
}
float UnscaledDeltaTime() noexcept {
    const FrameClock* c = Clock();
    return c ? c->unscaledDeltaTime : 0.0f;
}
float FixedDeltaTime() noexcept {
    const FrameClock* c = Clock();
    return c ? c->fixedDeltaTime : 0.02f;
}
std::uint64_t FrameCount() noexcept {
    const FrameClock* c = Clock();
    return c ? c->frameCount : 0;
}
float TimeScale() noexcept {
    const FrameClock* c = Clock();
    return c ? c->timeScale : 1.0f;
}
void SetTimeScale(float scale) noexcept {
    if (Runtime* r = Runtime::TryCurrent()) {
        r->clock().timeScale = std::max(0.0f, scale);
    }
}
double RealTime() noexcept {
    const FrameClock* c = Clock();
    return c ? c->realTime : 0.0;
}
}  // namespace Time

}  // namespace Engine
