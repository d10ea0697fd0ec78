#include "engine/core/Component.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Engine {

Component::~Component() = default;

Transform& Component::transform() const noexcept {
    return _gameObject->transform();
}

Scene& Component::scene() const noexcept {
    return _gameObject->scene();
}

bool Component::isActiveAndEnabled() const noexcept {
    return _on && IsAlive();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return scene().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    handle.Stop();
}

void Component::StopAllRoutines() {
    scene().routines().StopAllOwnedBy(*this);
}

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    GameObject& object = gameObject();
    if (!IsAlive() || !object.activeInHierarchy() || object._inBuild) {
        return;
    }
    if (enabled) {
        object.scene().WakeComponent(*this);
    } else {
        object.scene().DisableComponent(*this);
    }
}

}  // namespace Engine
