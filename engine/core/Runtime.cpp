/*
 * Drives the game frame by frame and swaps scenes. Step advances the clock, takes the subsystems
 * and the open scene through fixed updates, updates, drawing and destruction in a set order, and
 * opens a requested scene last. Subsystem hooks go out through EachSubsystem, which holds back
 * subsystems added meanwhile until the outermost walk ends.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace Engine {
// Subsystems added from inside a hook wait in _joining, so that the walk never sees the list move.
template <class F>
void Runtime::EachSubsystem(F&& call) {
    // A count rather than a flag, as a hook may start a walk of its own; only the end of the
    // outermost one lets the waiting subsystems in, also when a hook throws.
    ++_walks;
    struct End {
        Runtime& runtime;
        ~End() {
            if (--runtime._walks == 0) {
                std::vector<SubsystemEntry> joining;
                joining.swap(runtime._joining);
                for (auto& [type, system] : joining) {
                    runtime.Insert(type, std::move(system));
                }
            }
        }
    } end{*this};
    for (auto& entry : _subsystems) {
        call(*entry.second);
    }
}

void Runtime::Insert(std::type_index type, std::unique_ptr<Subsystem> system) {
    if (_walks > 0) {
        _joining.emplace_back(type, std::move(system));
        return;
    }
    const SubsystemPhase phase = system->GetPhase();
    // Finds the first entry of a later phase, so equal phases keep the order of adding: with
    // phases 0, 1, 1, 2 in the list, a new 1 lands just before the 2.
    auto after = std::upper_bound(
        _subsystems.begin(), _subsystems.end(), phase,
        [](SubsystemPhase p, const SubsystemEntry& e) { return p < e.second->GetPhase(); });
    _subsystems.emplace(after, type, std::move(system));
}

Runtime::Runtime(RuntimeSettings settings)
    : _services(std::make_unique<RuntimeServices>(std::move(settings))) {}

Runtime::~Runtime() {
    {
        ObjectRegistry::Scope ids(_services->GetObjects());
        CloseScene();
        _subsystems.clear();
        _joining.clear();
    }
    // The services go last.
}

Scene& Runtime::GetActiveScene() const {
    if (!_scene) {
        throw MissingObjectError("no scene is open");
    }
    return *_scene;
}

void Runtime::CloseScene() {
    if (!_scene) {
        return;
    }
    // Subsystems hear of it while the scene is still whole. The reset below empties _scene before
    // it runs the scene's destructor, so GetActiveScene throws when called from a hook during the
    // teardown.
    EachSubsystem([&](Subsystem& system) { system.OnSceneUnloading(*_scene); });
    _scene.reset();
}

Scene& Runtime::OpenEmptyScene(std::string name) {
    ObjectRegistry::Scope ids(_services->GetObjects());
    CloseScene();
    // -1 marks a scene outside the build list; the loaded notices that OpenScene sends are not
    // sent for it.
    _scene = std::make_unique<Scene>(*this, std::move(name), -1);
    return *_scene;
}

Scene& Runtime::OpenScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= GetSceneCountInBuildList()) {
        throw std::out_of_range("scene build index " + std::to_string(buildIndex) +
                                " is not in the build list of " +
                                std::to_string(GetSceneCountInBuildList()) + " scenes");
    }
    ObjectRegistry::Scope ids(_services->GetObjects());
    CloseScene();
    const SceneEntry& entry = _buildList[static_cast<std::size_t>(buildIndex)];
    _scene = std::make_unique<Scene>(*this, entry.name, buildIndex);
    {
        // Nothing wakes until this scope closes, so Awake finds the whole scene, and OnSceneLoaded
        // comes after those first hooks.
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
    if (buildIndex < 0 || buildIndex >= GetSceneCountInBuildList()) {
        Log::Error("cannot load scene " + std::to_string(buildIndex) + ": the build list has " +
                   std::to_string(GetSceneCountInBuildList()) + " scenes");
        return;
    }
    _pendingLoad = buildIndex;
}

void Runtime::Step(float realSeconds) {
    // What the frame makes belongs to this run.
    ObjectRegistry::Scope ids(_services->GetObjects());
    FrameClock& c = GetClock();
    // A negative duration counts as 0 and a long stall as maximumDeltaTime; realTime grows by the
    // clamped value too.
    c.unscaledDeltaTime = std::clamp(realSeconds, 0.0f, c.maximumDeltaTime);
    c.deltaTime = c.unscaledDeltaTime * c.timeScale;
    c.realTime += c.unscaledDeltaTime;
    c.gameTime += c.deltaTime;
    ++c.frameCount;

    EachSubsystem([&](Subsystem& system) { system.OnFrameBegin(); });
    Scene* scene = _scene.get();
    if (scene != nullptr) {
        scene->RunPendingStarts();
        // With a fixed step of 0.02 s, 0.05 s of game time runs two steps and leaves 0.01 s for
        // the next frame.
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
        // Cleared before OpenScene, whose hooks may call LoadScene again; that request then waits
        // for the end of the next frame.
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
    const FrameClock& clock = GetClock();
    // The small allowance keeps rounding in the summed frame times from costing one more frame.
    double end = clock.gameTime + seconds - 1e-9;
    while (clock.gameTime < end) {
        Step(realSeconds);
    }
}

}  // namespace Engine
