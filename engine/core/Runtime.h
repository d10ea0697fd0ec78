#pragma once
// The running game: the scene build list, the open scene, the clock, the frame loop, and the
// services the run needs (RuntimeServices), released with it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/RuntimeServices.h"
#include "engine/core/Scene.h"
#include "engine/core/Subsystem.h"
#include "engine/core/Time.h"

namespace Engine {

// One entry of the build list: fills a fresh scene with its objects.
struct SceneEntry {
    std::string name;
    std::function<void(Scene&)> build;
};

class Runtime {
public:
    explicit Runtime(RuntimeSettings settings = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    [[nodiscard]] RuntimeServices& GetServices() const noexcept { return *_services; }

    void SetBuildList(std::vector<SceneEntry> entries) { _buildList = std::move(entries); }
    [[nodiscard]] int GetSceneCountInBuildList() const noexcept {
        return static_cast<int>(_buildList.size());
    }
    // Opens a scene right away; for the start of a run, before the first frame.
    Scene& OpenScene(int buildIndex);
    // Loads a scene at the end of the current frame, tearing the open one down.
    void LoadScene(int buildIndex);
    // A scene outside the build list, for tests and tools.
    Scene& OpenEmptyScene(std::string name = "Scene");
    [[nodiscard]] Scene& GetActiveScene() const;
    [[nodiscard]] Scene* TryGetActiveScene() const noexcept { return _scene.get(); }

    // Runs one frame of the given real duration.
    void Step(float realSeconds);
    void RunFrames(int count, float realSeconds);
    void RunSeconds(double seconds, float realSeconds);

    [[nodiscard]] FrameClock& GetClock() const noexcept { return _services->GetClock(); }

    // Joins the frame in the subsystem's phase, after those of its phase added before it. One
    // added from inside a subsystem's hook joins once that hook has reached every subsystem.
    template <class T, class... Args>
    T& AddSubsystem(Args&&... args) {
        ObjectRegistry::Scope ids(_services->GetObjects());
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *system;
        system->_runtime = this;
        Insert(std::type_index(typeid(T)), std::move(system));
        return ref;
    }
    template <class T>
    [[nodiscard]] T* GetSubsystem() const noexcept {
        for (const auto* list : {&_subsystems, &_joining}) {
            for (const auto& [type, system] : *list) {
                if (type == std::type_index(typeid(T))) {
                    return static_cast<T*>(system.get());
                }
            }
        }
        return nullptr;
    }

    // Called whenever a scene has been opened; the simulator reports loads through it.
    std::function<void(const Scene&)> onSceneLoaded;

private:
    using SubsystemEntry = std::pair<std::type_index, std::unique_ptr<Subsystem>>;

    void CloseScene();
    void Insert(std::type_index type, std::unique_ptr<Subsystem> system);
    template <class F>
    void EachSubsystem(F&& call);

    std::unique_ptr<RuntimeServices> _services;  // first in, last out
    std::vector<SceneEntry> _buildList;
    std::unique_ptr<Scene> _scene;
    std::optional<int> _pendingLoad;
    double _accumulator = 0.0;
    std::vector<SubsystemEntry> _subsystems;  // in the order of their phases
    std::vector<SubsystemEntry> _joining;     // added while a hook reaches the subsystems
    int _walks = 0;
};

}  // namespace Engine
