#pragma once
// A part of a scene object. Every hook is optional; the engine calls them in the frame's order.

#include <cstdint>
#include <type_traits>

#include "engine/core/Contact.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/RuntimeServices.h"

namespace Engine {

class GameObject;
class Transform;
class Scene;
class Runtime;
class Component;

namespace Detail {
// The hooks a component type may have that the scene calls on its own schedule.
enum FrameHook : std::uint8_t {
    kStartHook = 1,
    kUpdateHook = 2,
    kFixedUpdateHook = 4,
    kLateUpdateHook = 8,
    kGuiHook = 16,
    kFrameHooks = kUpdateHook | kFixedUpdateHook | kLateUpdateHook | kGuiHook,
    kAllHooks = kStartHook | kFrameHooks,
};

// Whether T, or a class between it and Component, declares the hook: `&T::Update` then names that
// declaration, of another class than Component. A name that cannot be taken so (overloaded, not
// public) counts as declared.
template <class T, class Pointer>
constexpr bool Declares(Pointer) noexcept {
    return !std::is_same_v<Pointer, void (Component::*)()>;
}
template <class T>
constexpr std::uint8_t FrameHooksOf() noexcept {
    std::uint8_t hooks = 0;
    if constexpr (requires { &T::Start; }) {
        hooks |= Declares<T>(&T::Start) ? kStartHook : 0;
    } else {
        hooks |= kStartHook;
    }
    if constexpr (requires { &T::Update; }) {
        hooks |= Declares<T>(&T::Update) ? kUpdateHook : 0;
    } else {
        hooks |= kUpdateHook;
    }
    if constexpr (requires { &T::FixedUpdate; }) {
        hooks |= Declares<T>(&T::FixedUpdate) ? kFixedUpdateHook : 0;
    } else {
        hooks |= kFixedUpdateHook;
    }
    if constexpr (requires { &T::LateUpdate; }) {
        hooks |= Declares<T>(&T::LateUpdate) ? kLateUpdateHook : 0;
    } else {
        hooks |= kLateUpdateHook;
    }
    if constexpr (requires { &T::OnGui; }) {
        hooks |= Declares<T>(&T::OnGui) ? kGuiHook : 0;
    } else {
        hooks |= kGuiHook;
    }
    return hooks;
}
}  // namespace Detail

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    [[nodiscard]] GameObject& GetGameObject() const noexcept { return *_gameObject; }
    [[nodiscard]] Transform& GetTransform() const noexcept;
    [[nodiscard]] Scene& GetScene() const noexcept;
    // The run the component lives in, and what that run owns (its clock, screen, input state,
    // preference store...): `GetServices().Get<T>()`.
    [[nodiscard]] Runtime& GetRuntime() const noexcept;
    [[nodiscard]] RuntimeServices& GetServices() const noexcept;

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

    // Lifecycle hooks. A component pays per frame only for the frame hooks (Update, FixedUpdate,
    // LateUpdate, OnGui) its type declares: one without any never joins the frame's passes.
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
    std::uint8_t _hooks = Detail::kAllHooks;  // set from the type when the component is added
    std::uint32_t _routineCount = 0;
};

}  // namespace Engine

#include "engine/core/GameObject.h"
