#pragma once
// One open scene: its forest of objects, its routines, and the per-frame passes over them.

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"

namespace Engine {

class Runtime;
class RuntimeServices;

class Scene {
public:
    Scene(Runtime& runtime, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& GetName() const noexcept { return _name; }
    [[nodiscard]] int GetBuildIndex() const noexcept { return _buildIndex; }
    [[nodiscard]] Runtime& GetRuntime() const noexcept { return *_runtime; }
    [[nodiscard]] RuntimeServices& GetServices() const noexcept;

    // Objects made while a build scope is open wake together, in hierarchy order, when the
    // outermost scope closes; outside a scope a new component wakes at once.
    class BuildScope {
    public:
        explicit BuildScope(Scene& scene) : _scene(&scene) { _scene->BeginBuild(); }
        ~BuildScope() { _scene->EndBuild(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Scene* _scene;
    };

    // A scene that builds but never wakes what it builds: no hook of any component runs. Data
    // checks inspect scenes built this way.
    void MakeInert() noexcept { _inert = true; }

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Builds object trees from their descriptions, in order, under `parent`: every object with
    // its components first, then the fields that refer to other objects of these trees (in the
    // order the components were described); then the trees wake together, or when the open
    // build scope closes. The one builder of object trees: templates and loaded scenes use it.
    std::vector<GameObject*> Build(std::span<const ObjectDescription> roots,
                                   Transform* parent = nullptr);
    // Builds a fresh tree from the template and wakes it at once.
    GameObject& Instantiate(const Template& source, Transform* parent = nullptr);
    GameObject& Instantiate(const Template& source, glm::vec3 position, glm::quat rotation,
                            Transform* parent = nullptr);

    // Deferred to the end of the frame; until then the object is inactive and reads as none.
    // With a delay, the object is removed at the end of the first frame after that many seconds.
    void Destroy(GameObject& object, float delay = 0.0f);
    void Destroy(Component& component);

    [[nodiscard]] std::vector<GameObject*> GetRootObjects() const;
    [[nodiscard]] const std::vector<Transform*>& GetRootTransforms() const noexcept {
        return _roots;
    }
    // The first object with this name, searched in hierarchy order; inactive ones included.
    [[nodiscard]] GameObject* FindByName(std::string_view name) const;
    // A path of names from a root object down: "Canvas/Panel/Start".
    [[nodiscard]] GameObject* FindByPath(std::string_view path) const;

    // Components of type T in hierarchy order: an object's own components in order, then each
    // child's subtree in child order. Inactive objects are skipped unless asked for.
    template <class T>
    [[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Transform* root : _roots) {
            Collect<T>(root->GetGameObject(), includeInactive, found);
        }
        return found;
    }
    template <class T>
    [[nodiscard]] T* FindObjectOfType(bool includeInactive = false) const {
        auto all = FindObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    [[nodiscard]] RoutineScheduler& GetRoutines() noexcept { return _routines; }
    [[nodiscard]] std::size_t GetObjectCount() const noexcept { return _pool.size(); }

    // Frame passes, driven by the runtime in its order.
    void RunPendingStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RunGui();
    void ResumeRoutines(double gameTime, std::uint64_t frame);
    void ProcessDestroys(double gameTime);

private:
    friend class GameObject;
    friend class Transform;
    friend class Behaviour;

    template <class T>
    static void Collect(const GameObject& object, bool includeInactive, std::vector<T*>& out) {
        if (object.IsDestroyRequested() || (!includeInactive && !object.IsActiveInHierarchy())) {
            return;
        }
        for (const auto& c : object.GetAllComponents()) {
            if (auto* match = dynamic_cast<T*>(c.get()); match != nullptr && match->IsAlive()) {
                out.push_back(match);
            }
        }
        for (Transform* child : object.GetTransform().GetChildren()) {
            Collect<T>(child->GetGameObject(), includeInactive, out);
        }
    }

    void BeginBuild() noexcept { ++_buildDepth; }
    void EndBuild();
    GameObject& BuildTree(const ObjectDescription& description, Transform* parent,
                          BuildContext& context);
    static void LinkTree(const ObjectDescription& description, GameObject& object,
                         const BuildContext& context);

    void AddRoot(GameObject& object) { _roots.push_back(&object.GetTransform()); }
    void RemoveRoot(GameObject& object);
    std::vector<Transform*>& GetMutableRootTransforms() noexcept { return _roots; }

    void OnComponentAttached(Component& component);
    void WakeTree(GameObject& object);
    void WakeComponent(Component& component);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void DeactivateTree(GameObject& object);
    void RequestDestroy(GameObject& object);
    void CallOnDestroy(GameObject& object);
    void Free(GameObject& object);
    void Teardown();

    template <class Hook>
    void RunFramePass(std::uint8_t kind, Hook hook);

    Runtime* _runtime;
    std::string _name;
    int _buildIndex;
    std::vector<std::unique_ptr<GameObject>> _pool;
    std::vector<Transform*> _roots;
    RoutineScheduler _routines;
    // Components whose type has a frame hook, in the order they were first enabled.
    std::vector<Handle<Component>> _frameList;
    std::vector<Handle<Component>> _startQueue;
    std::vector<GameObject*> _destroyQueue;
    std::vector<Component*> _componentDestroyQueue;
    struct TimedRemoval {
        Handle<GameObject> object;
        double due;
    };
    std::vector<TimedRemoval> _timedRemovals;
    int _buildDepth = 0;
    std::vector<GameObject*> _built;
    bool _tearingDown = false;
    bool _inert = false;
};

}  // namespace Engine
