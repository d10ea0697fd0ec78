/*
 * Holds a scene's objects and takes their components from waking to destruction. Objects live in
 * _pool, while _roots and the transforms form the tree. While a build is open, new objects are
 * only collected; EndBuild then wakes them from the top down, which queues Start calls and fills
 * the list the frame passes walk. Destroying has two stages: Destroy switches things off and marks
 * them dead, and ProcessDestroys later calls OnDestroy and frees the memory. Hooks may change the
 * scene while it is walked, so many loops go by index, swap queues out first or test state again
 * after a call.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <exception>
#include <string>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace {

// A failing hook is logged and the frame goes on, as a player would expect from a game.
template <class F>
void Guarded(Component& component, const char* hook, F&& call) {
    // Whoever calls it, a hook makes its objects in its own run.
    ObjectRegistry::Scope ids(component.GetServices().GetObjects());
    // The handlers still read the component and its object. Both exist even if the hook destroyed
    // them, because Destroy only queues them for ProcessDestroys.
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(std::string(hook) + " of a component on '" +
                   component.GetGameObject().GetName() + "' failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(hook) + " of a component on '" +
                   component.GetGameObject().GetName() + "' failed with an unknown error");
    }
}

}  // namespace

Scene::Scene(Runtime& runtime, std::string name, int buildIndex)
    : _runtime(&runtime), _name(std::move(name)), _buildIndex(buildIndex) {}

RuntimeServices& Scene::GetServices() const noexcept {
    return _runtime->GetServices();
}

Scene::~Scene() {
    Teardown();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> object;
    {
        ObjectRegistry::Scope ids(_runtime->GetServices().GetObjects());
        object = std::make_unique<GameObject>(*this, std::move(name));
    }
    GameObject& ref = *object;
    ref._poolIndex = _pool.size();
    _pool.push_back(std::move(object));
    // During a build the object is only noted for EndBuild. Outside one, components attached later
    // wake at once through OnComponentAttached if the object is active.
    if (_buildDepth > 0) {
        ref._inBuild = true;
        _built.push_back(&ref);
    }
    AddRoot(ref);
    if (parent != nullptr) {
        ref.GetTransform().SetParent(parent, false);
    }
    return ref;
}

// Builds parents before children and notes ids on the way. Links wait for LinkTree, since a
// component may refer to an object that comes later in the description. If an id occurs twice, the
// last object built keeps it.
GameObject& Scene::BuildTree(const ObjectDescription& d, Transform* parent, BuildContext& context) {
    GameObject& object = CreateObject(d.name, parent);
    object.SetTag(d.tag);
    // Inside the build nothing wakes, so the flag is all there is to set.
    object._activeSelf = d.active;
    object.SetLayer(d.layer);
    Transform& t = object.GetTransform();
    t.SetLocalPosition(d.position);
    t.SetLocalRotation(d.rotation);
    t.SetLocalScale(d.scale);
    if (!d.id.empty()) {
        context.objectsById[d.id] = &object;
    }
    for (const ComponentDescription& c : d.components) {
        c.create(object);
    }
    for (const ObjectDescription& child : d.children) {
        BuildTree(child, &t, context);
    }
    return object;
}

// Pairs descriptions with objects purely by position, so the create functions must add one
// component each, in order.
void Scene::LinkTree(const ObjectDescription& d, GameObject& o, const BuildContext& context) {
    const auto& components = o.GetAllComponents();
    for (std::size_t i = 0; i < d.components.size() && i < components.size(); ++i) {
        if (d.components[i].link) {
            d.components[i].link(*components[i], context);
        }
    }
    for (std::size_t i = 0; i < d.children.size() && i < o.GetTransform().GetChildCount(); ++i) {
        LinkTree(d.children[i], o.GetTransform().GetChild(i).GetGameObject(), context);
    }
}

// The returned pointers hold even if a waking hook destroys a root, because memory is freed only
// in ProcessDestroys. Ids are known within this call alone, as each call has its own context.
std::vector<GameObject*> Scene::Build(std::span<const ObjectDescription> roots, Transform* parent) {
    BuildScope scope(*this);
    BuildContext context;
    std::vector<GameObject*> built;
    built.reserve(roots.size());
    for (const ObjectDescription& root : roots) {
        built.push_back(&BuildTree(root, parent, context));
    }
    for (std::size_t i = 0; i < roots.size(); ++i) {
        LinkTree(roots[i], *built[i], context);
    }
    return built;
}

GameObject& Scene::Instantiate(const Template& source, Transform* parent) {
    return *Build(std::span(&source.GetRoot(), 1), parent).front();
}

GameObject& Scene::Instantiate(const Template& source, glm::vec3 position, glm::quat rotation,
                               Transform* parent) {
    GameObject* root = nullptr;
    {
        // This outer scope takes the depth to 1 and Build's own to 2. When Build ends, the depth
        // is back at 1 and nothing wakes, so Awake finds the position and rotation set below
        // instead of the template's.
        BuildScope scope(*this);
        root = &Instantiate(source, parent);
        root->GetTransform().SetPosition(position);
        root->GetTransform().SetRotation(rotation);
    }
    return *root;
}

void Scene::EndBuild() {
    if (--_buildDepth > 0) {
        return;
    }
    std::vector<GameObject*> built;
    // Taken out first, because a hook below may open a new build that fills _built again.
    built.swap(_built);
    std::vector<GameObject*> tops;
    for (GameObject* o : built) {
        Transform* p = o->GetTransform().GetParent();
        // Only the tops are listed, as WakeTree reaches the rest: for A with child B built under
        // an existing P, that is just A. The flags are cleared in a second loop because this test
        // reads the parent's flag.
        if (p == nullptr || !p->GetGameObject()._inBuild) {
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
    _roots.erase(std::remove(_roots.begin(), _roots.end(), &object.GetTransform()), _roots.end());
}

void Scene::OnComponentAttached(Component& component) {
    GameObject& object = component.GetGameObject();
    if (!_inert && !object._inBuild && object.IsActiveInHierarchy()) {
        WakeComponent(component);
    }
}

void Scene::WakeTree(GameObject& object) {
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    // Hooks may add components or children while we walk, so walk by index on the live lists.
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component& c = *object._components[i];
        if (c.IsAlive()) {
            WakeComponent(c);
        }
        // A hook may have switched the object off; going on would call Awake on the rest of an
        // inactive object.
        if (!object.IsActiveInHierarchy()) {
            return;
        }
    }
    const auto& children = object.GetTransform().GetChildren();
    for (std::size_t i = 0; i < children.size(); ++i) {
        WakeTree(children[i]->GetGameObject());
        if (!object.IsActiveInHierarchy()) {
            return;
        }
    }
}

// Awake runs once in a component's life, and _awoken is set first so that a nested wake does not
// repeat it. The state is tested again afterwards, since Awake may disable or destroy the
// component, or cause it to be enabled already.
void Scene::WakeComponent(Component& c) {
    if (!c._awoken) {
        c._awoken = true;
        Guarded(c, "Awake", [&] { c.Awake(); });
    }
    if (c.IsAlive() && !c._on && c.IsEnabledSelf() && c.GetGameObject().IsActiveInHierarchy()) {
        EnableComponent(c);
    }
}

void Scene::EnableComponent(Component& c) {
    c._on = true;
    if (c._hooks == 0) {
        c._started = true;  // nothing to start and nothing to run: it never joins the frame
    }
    // The flags keep one entry per component: switched off and on again before its Start, it is
    // still queued just once.
    if (!c._started && !c._startQueued) {
        c._startQueued = true;
        _startQueue.emplace_back(c);
    }
    if (!c._inFrameList && (c._hooks & Detail::kFrameHooks) != 0) {
        c._inFrameList = true;
        _frameList.emplace_back(c);
    }
    Guarded(c, "OnEnable", [&] { c.OnEnable(); });
}

// Entries in the start queue and frame list stay behind; those walks test _on, and RunUpdate
// sweeps the list. Routines go on running, as only DeactivateTree and the destroy paths stop them.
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
    const auto& children = object.GetTransform().GetChildren();
    for (std::size_t i = 0; i < children.size(); ++i) {
        GameObject& child = children[i]->GetGameObject();
        if (child._activeSelf) {
            DeactivateTree(child);
        }
    }
}

void Scene::Destroy(GameObject& object, float delay) {
    if (&object.GetScene() != this || object._destroyRequested) {
        return;
    }
    if (delay > 0.0f) {
        // At game time 10 a delay of 2 s falls due at 12. Nothing is marked yet, so until then the
        // object lives on as before.
        _timedRemovals.push_back(
            {Handle<GameObject>(object), _runtime->GetClock().gameTime + delay});
        return;
    }
    RequestDestroy(object);
    _destroyQueue.push_back(&object);
}

// OnDisable runs while the tree is still alive, and only then does Mark invalidate it. Mark stops
// routines once more, because an OnDisable may have started one on a component already passed.
void Scene::RequestDestroy(GameObject& object) {
    if (object.IsActiveInHierarchy()) {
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
            for (Transform* child : o.GetTransform().GetChildren()) {
                Run(child->GetGameObject(), routines);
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
    for (Transform* child : object.GetTransform().GetChildren()) {
        CallOnDestroy(child->GetGameObject());
    }
}

// Children go first, each detached so that the parent's list shrinks. The last pool entry then
// fills the gap: freeing index 1 of 5 moves entry 4 to 1 and updates its _poolIndex, so pool order
// is not creation order.
void Scene::Free(GameObject& object) {
    while (!object.GetTransform().GetChildren().empty()) {
        GameObject& child = object.GetTransform().GetChildren().back()->GetGameObject();
        child.GetTransform().DetachFromParent();
        Free(child);
    }
    if (object.GetTransform().GetParent() == nullptr) {
        RemoveRoot(object);
    }
    object.GetTransform().DetachFromParent();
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
            // Erased before Destroy, whose OnDisable hooks may add timed removals and move the
            // vector. The index is not raised, as the next entry has slid into it.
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
            GameObject& o = c->GetGameObject();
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
        // The OnDestroy hooks of the whole batch run before the first Free, so they can still
        // reach each other's objects.
        for (GameObject* o : objects) {
            CallOnDestroy(*o);
        }
        for (GameObject* o : objects) {
            Free(*o);
        }
    }
}

std::vector<GameObject*> Scene::GetRootObjects() const {
    std::vector<GameObject*> out;
    for (Transform* t : _roots) {
        if (!t->GetGameObject()._destroyRequested) {
            out.push_back(&t->GetGameObject());
        }
    }
    return out;
}

// Searches depth first, a parent before its children, in the order of the roots. Inactive objects
// count; a branch marked for destruction is skipped whole.
GameObject* Scene::FindByName(std::string_view name) const {
    struct Walk {
        static GameObject* Run(GameObject& o, std::string_view n) {
            if (o.IsDestroyRequested()) {
                return nullptr;
            }
            if (o.GetName() == n) {
                return &o;
            }
            for (Transform* child : o.GetTransform().GetChildren()) {
                if (GameObject* f = Run(child->GetGameObject(), n)) {
                    return f;
                }
            }
            return nullptr;
        }
    };
    for (Transform* root : _roots) {
        if (GameObject* f = Walk::Run(root->GetGameObject(), name)) {
            return f;
        }
    }
    return nullptr;
}

// "Canvas/Panel" takes the first root named Canvas, then its first child named Panel, passing over
// objects marked for destruction. The search does not go back: if only a second Canvas holds a
// Panel, the result is null. An empty path gives null, and "Canvas/" finds the same object as
// "Canvas".
GameObject* Scene::FindByPath(std::string_view path) const {
    const std::vector<Transform*>* level = &_roots;
    GameObject* current = nullptr;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        current = nullptr;
        for (Transform* t : *level) {
            if (t->GetGameObject().GetName() == part && !t->GetGameObject().IsDestroyRequested()) {
                current = &t->GetGameObject();
                break;
            }
        }
        if (current == nullptr) {
            return nullptr;
        }
        level = &current->GetTransform().GetChildren();
    }
    return current;
}

void Scene::RunPendingStarts() {
    while (!_startQueue.empty()) {
        std::vector<Handle<Component>> batch;
        // Start may enable more components; they land in the emptied queue and get their turn in
        // the next round of the loop.
        batch.swap(_startQueue);
        for (const Handle<Component>& h : batch) {
            Component* c = h.Get();
            if (c == nullptr) {
                continue;
            }
            // Cleared even when the component is off, so that enabling it later queues it again.
            c->_startQueued = false;
            if (c->_on && !c->_started) {
                c->_started = true;
                if ((c->_hooks & Detail::kStartHook) != 0) {
                    Guarded(*c, "Start", [&] { c->Start(); });
                }
            }
        }
    }
}

template <class Hook>
void Scene::RunFramePass(std::uint8_t kind, Hook hook) {
    // Components enabled during the pass join it next frame.
    const std::size_t count = _frameList.size();
    // Goes by index and reads each handle afresh, as a hook may grow the list, or destroy or
    // disable a component not yet reached.
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _frameList[i].Get();
        if (c != nullptr && c->_on && c->_started && (c->_hooks & kind) != 0) {
            hook(*c);
        }
    }
}

void Scene::RunFixedUpdate() {
    RunFramePass(Detail::kFixedUpdateHook,
                 [](Component& c) { Guarded(c, "FixedUpdate", [&] { c.FixedUpdate(); }); });
}

void Scene::RunUpdate() {
    RunFramePass(Detail::kUpdateHook,
                 [](Component& c) { Guarded(c, "Update", [&] { c.Update(); }); });
    // Swept after the pass, since removing entries during it would shift the indexes. Clearing
    // _inFrameList lets EnableComponent add the component again.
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
    RunFramePass(Detail::kLateUpdateHook,
                 [](Component& c) { Guarded(c, "LateUpdate", [&] { c.LateUpdate(); }); });
}

void Scene::RunGui() {
    RunFramePass(Detail::kGuiHook, [](Component& c) { Guarded(c, "OnGui", [&] { c.OnGui(); }); });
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
    // Walks a copy, because OnDisable hooks may change _roots during the loop.
    for (Transform* root : std::vector<Transform*>(_roots)) {
        GameObject& o = root->GetGameObject();
        if (!o._destroyRequested) {
            RequestDestroy(o);
            _destroyQueue.push_back(&o);
        }
    }
    ProcessDestroys(0.0);
    // Hooks run during the teardown may have started routines, so they are cleared again before
    // the pool goes.
    _routines.Clear();
    _frameList.clear();
    _pool.clear();
    _roots.clear();
}

}  // namespace Engine
