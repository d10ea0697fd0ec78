/*
 * Works out whether an object is effectively active and tells the scene when that changes. The
 * answer is not stored but found by walking up the parents, so a change shows only by comparing
 * before and after.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

namespace Engine {

GameObject::GameObject(Scene& scene, std::string name)
    : _scene(&scene), _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() = default;

bool GameObject::IsActiveInHierarchy() const noexcept {
    for (const Transform* t = &_transform; t != nullptr; t = t->GetParent()) {
        const GameObject& o = t->GetGameObject();
        if (!o._activeSelf || o._destroyRequested) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active || _destroyRequested) {
        return;
    }
    // Taken before the flag flips: under an inactive parent both answers are false and the scene
    // hears nothing.
    bool wasActive = IsActiveInHierarchy();
    _activeSelf = active;
    OnHierarchyActiveChanged(wasActive);
}

void GameObject::OnHierarchyActiveChanged(bool wasActive) {
    bool now = IsActiveInHierarchy();
    if (now == wasActive || _inBuild) {
        return;
    }
    if (now) {
        _scene->WakeTree(*this);
    } else {
        _scene->DeactivateTree(*this);
    }
}

// The scene's registry serves once this object's own id is no longer alive.
ObjectRegistry& GameObject::GetRegistry() const {
    ObjectRegistry* own = ObjectRegistry::Of(GetId());
    return own != nullptr ? *own : _scene->GetServices().GetObjects();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // Owner and list entry are in place before the scene hears of the component.
    component->_gameObject = this;
    Component& ref = *component;
    _components.push_back(std::move(component));
    _scene->OnComponentAttached(ref);
}

}  // namespace Engine
