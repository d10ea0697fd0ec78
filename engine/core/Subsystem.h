#pragma once
// A part of the engine that joins the frame: input, physics, navigation, tweens, drawing.

namespace Engine {

class Scene;

class Subsystem {
public:
    virtual ~Subsystem() = default;
    // Start of the frame, before any hook: input backends fill the input state here.
    virtual void OnFrameBegin() {}
    // Inside each fixed update (the physics step), after the components' FixedUpdate hooks.
    virtual void OnFixedUpdate(float /*stepSeconds*/) {}
    // After late updates: tweens advance here.
    virtual void OnAfterLateUpdate(float /*deltaTime*/) {}
    // The draw slot of the frame; a headless run has no drawing subsystem.
    virtual void OnDraw(const Scene& /*scene*/) {}
    virtual void OnFrameEnd() {}
    // Around a scene change: the old scene is about to go, the new one has just been built.
    virtual void OnSceneUnloading(Scene& /*scene*/) {}
    virtual void OnSceneLoaded(Scene& /*scene*/) {}
};

}  // namespace Engine
