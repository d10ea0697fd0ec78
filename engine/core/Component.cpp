/*
 * Reaches a component's surroundings through its owner, in the chain object, scene, runtime,
 * services, and hands routines to the scene's scheduler. The owner pointer starts null, so a
 * component's constructor must not use these lookups. Behaviour's enabled switch is here too.
 */
#include "engine/core/Component.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace Engine {

Component::~Component() = default;

Transform& Component::GetTransform() const noexcept {
    return _gameObject->GetTransform();
}

Scene& Component::GetScene() const noexcept {
    return _gameObject->GetScene();
}

Runtime& Component::GetRuntime() const noexcept {
    return GetScene().GetRuntime();
}

RuntimeServices& Component::GetServices() const noexcept {
    return GetRuntime().GetServices();
}

bool Component::IsActiveAndEnabled() const noexcept {
    return _on && IsAlive();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return GetScene().GetRoutines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    handle.Stop();
}

void Component::StopAllRoutines() {
    GetScene().GetRoutines().StopAllOwnedBy(*this);
}

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    // Stored even when the checks below return early, and before the scene is told, so code run by
    // that call reads the new value.
    _enabled = enabled;
    GameObject& object = GetGameObject();
    if (!IsAlive() || !object.IsActiveInHierarchy() || object._inBuild) {
        return;
    }
    if (enabled) {
        object.GetScene().WakeComponent(*this);
    } else {
        object.GetScene().DisableComponent(*this);
    }
}

}  // namespace Engine
