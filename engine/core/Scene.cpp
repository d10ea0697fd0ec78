#include "engine/core/Scene.h"

#include <algorithm>
#include <exception>
#include <string>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"

namespace Engine {
namespace {

// A failing hook is logged and the frame goes on, as a player would expect from a game.
template <class F>
void Guarded(Component& component, const char* hook, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(std::string(hook) + " of a component on '" + component.gameObject().name() +
                   "' failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(hook) + " of a component on '" + component.gameObject().name() +
                   "' failed with an unknown error");
    }
}

}  // namespace

Scene::Scene(Runtime& runtime, std::string name, int buildIndex)
    : _runtime(&runtime), _name(std::move(name)), _buildIndex(buildIndex) {}

Scene::~Scene() {
    Teardown();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *object;
    ref._poolIndex = _pool.size();
    _pool.push_back(std::move(object));
    if (_buildDepth > 0) {
        ref._inBuild = true;
        _built.push_back(&ref);
    }
    AddRoot(ref);
    if (parent != nullptr) {
        ref.transform().SetParent(parent, false);
    }
    return ref;
}

GameObject& Scene::Build(const ObjectDescription& d, Transform* parent, BuildContext& context) {
    GameObject& object = CreateObject(d.name, parent);
    object.SetTag(d.tag);
    object._activeSelf = d.active;
    object.SetLayer(d.layer);
    Transform& t = object.transform();
    t._localPosition = d.position;
    t._localRotation = d.rotation;
    t._localScale = d.scale;
    if (!d.id.empty()) {
        context.objectsById[d.id] = &object;
    }
    for (const ComponentDescription& c : d.components) {
        c.create(object);
    }
    for (const ObjectDescription& child : d.children) {
        Build(child, &t, context);
    }
    return object;
}

GameObject& Scene::Instantiate(const Template& source, Transform* parent) {
    GameObject* root = nullptr;
    {
        BuildScope scope(*this);
        BuildContext context;
        root = &Build(source.root(), parent, context);
        // Links run in the order the components were described.
        struct Walk {
            static void Run(const ObjectDescription& d, GameObject& o, const BuildContext& ctx) {
                const auto& comps = o.components();
                for (std::size_t i = 0; i < d.components.size() && i < comps.size(); ++i) {
                    if (d.components[i].link) {
                        d.components[i].link(*comps[i], ctx);
                    }
                }
                for (std::size_t i = 0; i < d.children.size() && i < o.transform().childCount();
                     ++i) {
                    Run(d.children[i], o.transform().GetChild(i).gameObject(), ctx);
                }
            }
        };
        Walk::Run(source.root(), *root, context);
    }
    return *root;
}

GameObject& Scene::Instantiate(const Template& source, glm::vec3 position, glm::quat rotation,
                               Transform* parent) {
    GameObject* root = nullptr;
    {
        BuildScope scope(*this);
        root = &Instantiate(source, parent);
        root->transform().SetPosition(position);
        root->transform().SetRotation(rotation);
    }
    return *root;
}

void Scene::EndBuild() {
    if (--_buildDepth > 0) {
        return;
    }
    std::vector<GameObject*> built;
    built.swap(_built);
    std::vector<GameObject*> tops;
    for (GameObject* o : built) {
        Transform* p = o->transform().parent();
        if (p == nullptr || !p->gameObject()._inBuild) {
            tops.push_back(o);
        }
    }
    for (GameObject* o : built) {
        o->_inBuild = false;
    }
    if (_inert) {
        return;
    }
    for (GameObject* o : tops) {
        if (o->IsAlive()) {
            WakeTree(*o);
        }
    }
}

void Scene::RemoveRoot(GameObject& object) {
    _roots.erase(std::remove(_roots.begin(), _roots.end(), &object.transform()), _roots.end());
}

void Scene::OnComponentAttached(Component& component) {
    GameObject& object = component.gameObject();
    if (!_inert && !object._inBuild && object.activeInHierarchy()) {
        WakeComponent(component);
    }
}

void Scene::WakeTree(GameObject& object) {
    if (!object.activeInHierarchy()) {
        return;
    }
    // Hooks may add components or children while we walk, so walk by index on the live lists.
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component& c = *object._components[i];
        if (c.IsAlive()) {
            WakeComponent(c);
        }
        if (!object.activeInHierarchy()) {
            return;
        }
    }
    const auto& children = object.transform().children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        WakeTree(children[i]->gameObject());
        if (!object.activeInHierarchy()) {
            return;
        }
    }
}

void Scene::WakeComponent(Component& c) {
    if (!c._awoken) {
        c._awoken = true;
        Guarded(c, "Awake", [&] { c.Awake(); });
    }
    if (c.IsAlive() && !c._on && c.IsEnabledSelf() && c.gameObject().activeInHierarchy()) {
        EnableComponent(c);
    }
}

void Scene::EnableComponent(Component& c) {
    c._on = true;
    if (!c._started && !c._startQueued) {
        c._startQueued = true;
        _startQueue.emplace_back(c);
    }
    if (!c._inFrameList) {
        c._inFrameList = true;
        _frameList.emplace_back(c);
    }
    Guarded(c, "OnEnable", [&] { c.OnEnable(); });
}

void Scene::DisableComponent(Component& c) {
    if (!c._on) {
        return;
    }
    c._on = false;
    Guarded(c, "OnDisable", [&] { c.OnDisable(); });
}

void Scene::DeactivateTree(GameObject& object) {
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component& c = *object._components[i];
        DisableComponent(c);
        _routines.StopAllOwnedBy(c);
    }
    const auto& children = object.transform().children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        GameObject& child = children[i]->gameObject();
        if (child._activeSelf) {
            DeactivateTree(child);
        }
    }
}

void Scene::Destroy(GameObject& object, float delay) {
    if (&object.scene() != this || object._destroyRequested) {
        return;
    }
    if (delay > 0.0f) {
        _timedRemovals.push_back({Handle<GameObject>(object), _runtime->clock().gameTime + delay});
        return;
    }
    RequestDestroy(object);
    _destroyQueue.push_back(&object);
}

void Scene::RequestDestroy(GameObject& object) {
    if (object.activeInHierarchy()) {
        DeactivateTree(object);
    }
    struct Mark {
        static void Run(GameObject& o, RoutineScheduler& routines) {
            o._destroyRequested = true;
            for (auto& c : o._components) {
                routines.StopAllOwnedBy(*c);
                c->Invalidate();
            }
            o.Invalidate();
            for (Transform* child : o.transform().children()) {
                Run(child->gameObject(), routines);
            }
        }
    };
    Mark::Run(object, _routines);
}

void Scene::Destroy(Component& component) {
    if (component._destroyRequested || !component.IsAlive()) {
        return;
    }
    DisableComponent(component);
    _routines.StopAllOwnedBy(component);
    component._destroyRequested = true;
    component.Invalidate();
    _componentDestroyQueue.push_back(&component);
}

void Scene::CallOnDestroy(GameObject& object) {
    for (auto& c : object._components) {
        if (c->_awoken) {
            Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
        }
    }
    for (Transform* child : object.transform().children()) {
        CallOnDestroy(child->gameObject());
    }
}

void Scene::Free(GameObject& object) {
    while (!object.transform().children().empty()) {
        GameObject& child = object.transform().children().back()->gameObject();
        child.transform().DetachFromParent();
        Free(child);
    }
    if (object.transform().parent() == nullptr) {
        RemoveRoot(object);
    }
    object.transform().DetachFromParent();
    std::size_t index = object._poolIndex;
    if (index + 1 != _pool.size()) {
        std::swap(_pool[index], _pool.back());
        _pool[index]->_poolIndex = index;
    }
    _pool.pop_back();
}

void Scene::ProcessDestroys(double gameTime) {
    for (std::size_t i = 0; i < _timedRemovals.size();) {
        TimedRemoval& r = _timedRemovals[i];
        GameObject* o = r.object.Get();
        if (o == nullptr) {
            _timedRemovals.erase(_timedRemovals.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (gameTime + 1e-9 >= r.due) {
            _timedRemovals.erase(_timedRemovals.begin() + static_cast<std::ptrdiff_t>(i));
            Destroy(*o);
        } else {
            ++i;
        }
    }
    // OnDestroy may destroy more, so drain until nothing is left.
    while (!_destroyQueue.empty() || !_componentDestroyQueue.empty()) {
        std::vector<Component*> components;
        components.swap(_componentDestroyQueue);
        for (Component* c : components) {
            GameObject& o = c->gameObject();
            if (o._destroyRequested) {
                continue;  // goes with its object
            }
            if (c->_awoken) {
                Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
            }
            std::erase_if(o._components, [c](const auto& owned) { return owned.get() == c; });
        }
        std::vector<GameObject*> objects;
        objects.swap(_destroyQueue);
        for (GameObject* o : objects) {
            CallOnDestroy(*o);
        }
        for (GameObject* o : objects) {
            Free(*o);
        }
    }
}

std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> out;
    for (Transform* t : _roots) {
        if (!t->gameObject()._destroyRequested) {
            out.push_back(&t->gameObject());
        }
    }
    return out;
}

GameObject* Scene::FindByName(std::string_view name) const {
    struct Walk {
        static GameObject* Run(GameObject& o, std::string_view n) {
            if (o.IsDestroyRequested()) {
                return nullptr;
            }
            if (o.name() == n) {
                return &o;
            }
            for (Transform* child : o.transform().children()) {
                if (GameObject* f = Run(child->gameObject(), n)) {
                    return f;
                }
            }
            return nullptr;
        }
    };
    for (Transform* root : _roots) {
        if (GameObject* f = Walk::Run(root->gameObject(), name)) {
            return f;
        }
    }
    return nullptr;
}

GameObject* Scene::FindByPath(std::string_view path) const {
    const std::vector<Transform*>* level = &_roots;
    GameObject* current = nullptr;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        current = nullptr;
        for (Transform* t : *level) {
            if (t->gameObject().name() == part && !t->gameObject().IsDestroyRequested()) {
                current = &t->gameObject();
                break;
            }
        }
        if (current == nullptr) {
            return nullptr;
        }
        level = &current->transform().children();
    }
    return current;
}

void Scene::RunPendingStarts() {
    while (!_startQueue.empty()) {
        std::vector<Handle<Component>> batch;
        batch.swap(_startQueue);
        for (const Handle<Component>& h : batch) {
            Component* c = h.Get();
            if (c == nullptr) {
                continue;
            }
            c->_startQueued = false;
            if (c->_on && !c->_started) {
                c->_started = true;
                Guarded(*c, "Start", [&] { c->Start(); });
            }
        }
    }
}

template <class Hook>
void Scene::RunFramePass(Hook hook) {
    // Components enabled during the pass join it next frame.
    const std::size_t count = _frameList.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _frameList[i].Get();
        if (c != nullptr && c->_on && c->_started) {
            hook(*c);
        }
    }
}

void Scene::RunFixedUpdate() {
    RunFramePass([](Component& c) { Guarded(c, "FixedUpdate", [&] { c.FixedUpdate(); }); });
}

void Scene::RunUpdate() {
    RunFramePass([](Component& c) { Guarded(c, "Update", [&] { c.Update(); }); });
    std::erase_if(_frameList, [](const Handle<Component>& h) {
        Component* c = h.Get();
        if (c == nullptr) {
            return true;
        }
        if (!c->_on) {
            c->_inFrameList = false;
            return true;
        }
        return false;
    });
}

void Scene::RunLateUpdate() {
    RunFramePass([](Component& c) { Guarded(c, "LateUpdate", [&] { c.LateUpdate(); }); });
}

void Scene::RunGui() {
    RunFramePass([](Component& c) { Guarded(c, "OnGui", [&] { c.OnGui(); }); });
}

void Scene::ResumeRoutines(double gameTime, std::uint64_t frame) {
    _routines.ResumeDue(gameTime, frame);
}

void Scene::Teardown() {
    if (_tearingDown) {
        return;
    }
    _tearingDown = true;
    _routines.Clear();
    _timedRemovals.clear();
    _startQueue.clear();
    for (Transform* root : std::vector<Transform*>(_roots)) {
        GameObject& o = root->gameObject();
        if (!o._destroyRequested) {
            RequestDestroy(o);
            _destroyQueue.push_back(&o);
        }
    }
    ProcessDestroys(0.0);
    _routines.Clear();
    _frameList.clear();
    _pool.clear();
    _roots.clear();
}

}  // namespace Engine
