#pragma once
// A scene object: a name, a tag, an active flag, a transform, and the components it owns in order.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Transform.h"

namespace Engine {

class Scene;

class GameObject final : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    [[nodiscard]] const std::string& GetName() const noexcept { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    [[nodiscard]] const std::string& GetTag() const noexcept { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const noexcept { return _tag == tag; }

    // The object's layer, 0 to 31 (see Layers for names).
    [[nodiscard]] int GetLayer() const noexcept { return _layer; }
    void SetLayer(int layer) noexcept { _layer = layer < 0 ? 0 : (layer > 31 ? 31 : layer); }

    [[nodiscard]] bool IsActiveSelf() const noexcept { return _activeSelf; }
    // Active itself and every ancestor active, and not destroyed.
    [[nodiscard]] bool IsActiveInHierarchy() const noexcept;
    void SetActive(bool active);

    [[nodiscard]] Transform& GetTransform() noexcept { return _transform; }
    [[nodiscard]] const Transform& GetTransform() const noexcept { return _transform; }
    [[nodiscard]] Scene& GetScene() const noexcept { return *_scene; }

    // Adds a component; on an active object outside a scene build it wakes at once.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        std::unique_ptr<T> component;
        {
            // The component takes its id where its object took its own, whichever run is current.
            ObjectRegistry::Scope ids(GetRegistry());
            component = std::make_unique<T>(std::forward<Args>(args)...);
        }
        component->_hooks = Detail::FrameHooksOf<T>();
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    // The first component of type T (or derived from it), or nullptr.
    template <class T>
    [[nodiscard]] T* GetComponent() const noexcept {
        for (const auto& c : _components) {
            if (auto* match = dynamic_cast<T*>(c.get()); match != nullptr && match->IsAlive()) {
                return match;
            }
        }
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : _components) {
            if (auto* match = dynamic_cast<T*>(c.get()); match != nullptr && match->IsAlive()) {
                found.push_back(match);
            }
        }
        return found;
    }
    // This object first, then its descendants depth-first in child order.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then each ancestor.
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const;

    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& GetAllComponents() const noexcept {
        return _components;
    }
    [[nodiscard]] bool IsDestroyRequested() const noexcept { return _destroyRequested; }

private:
    friend class Scene;
    friend class Transform;
    friend class Behaviour;

    void Attach(std::unique_ptr<Component> component);
    [[nodiscard]] ObjectRegistry& GetRegistry() const;
    // Sends enable or disable down the subtree after its effective activity changed.
    void OnHierarchyActiveChanged(bool wasActive);

    Scene* _scene;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _destroyRequested = false;
    bool _inBuild = false;  // created during a scene build that has not finished
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    std::size_t _poolIndex = 0;
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !IsActiveInHierarchy()) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (Transform* child : _transform.GetChildren()) {
        if (T* found = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !IsActiveInHierarchy()) {
        return found;
    }
    for (T* c : GetComponents<T>()) {
        found.push_back(c);
    }
    for (Transform* child : _transform.GetChildren()) {
        auto sub = child->GetGameObject().GetComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), sub.begin(), sub.end());
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &_transform; t != nullptr; t = t->GetParent()) {
        if (T* found = t->GetGameObject().GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}

}  // namespace Engine
