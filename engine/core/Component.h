#pragma once
// A part of a scene object. Every hook is optional; the engine calls them in the frame's order.

#include <cstdint>

#include "engine/core/Contact.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {

class GameObject;
class Transform;
class Scene;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    [[nodiscard]] GameObject& GetGameObject() const noexcept { return *_gameObject; }
    [[nodiscard]] Transform& GetTransform() const noexcept;
    [[nodiscard]] Scene& GetScene() const noexcept;

    // Scripted components carry game behaviour of their own; built-in ones (cameras, colliders,
    // UI elements, animators) do not. Scripted components are Behaviours.
    [[nodiscard]] virtual bool IsScripted() const noexcept { return false; }
    // Always enabled, unless a Behaviour (scripted, or the built-in Animator) with its own flag.
    [[nodiscard]] virtual bool IsEnabledSelf() const noexcept { return true; }
    [[nodiscard]] bool IsActiveAndEnabled() const noexcept;

    template <class T>
    [[nodiscard]] T* GetComponent() const;

    // Timed routines owned by this component: its first step runs inside this call.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnGui() {}
    virtual void OnContactBegin(const Contact&) {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;
    friend class RoutineScheduler;

    GameObject* _gameObject = nullptr;
    bool _awoken = false;
    bool _on = false;  // has received enable and not disable since
    bool _started = false;
    bool _startQueued = false;
    bool _inFrameList = false;
    bool _destroyRequested = false;
    std::uint32_t _routineCount = 0;
};

}  // namespace Engine

#include "engine/core/GameObject.h"
