#pragma once
// A part of the engine that joins the frame: input, physics, navigation, tweens, drawing.

namespace Engine {

class Runtime;
class Scene;

// Where a subsystem runs among the others. Every hook of the frame and of a scene change reaches
// the subsystems in this order, and those of one phase in the order they were added; the runtime
// sorts them, so the order never depends on the order of AddSubsystem calls.
enum class SubsystemPhase {
    Input,        // reads the backend into the frame's input state, at the start of the frame
    InputEvents,  // turns this frame's input into UI events (the event system), right after
    Physics,      // steps the physics world in each fixed update
    Navigation,   // moves the agents, after the late updates
    Tweens,       // advances the tweens, after the agents moved
    Draw,         // draws the frame
    Background,   // the worker pool's work where there are no threads, at the end of the frame
};

class Subsystem {
public:
    virtual ~Subsystem() = default;
    // Each subsystem names its phase.
    [[nodiscard]] virtual SubsystemPhase GetPhase() const noexcept = 0;

    // Start of the frame, before any hook: input backends fill the input state here.
    virtual void OnFrameBegin() {}
    // Inside each fixed update, after the components' FixedUpdate hooks.
    virtual void OnFixedUpdate(float /*stepSeconds*/) {}
    // After late updates: agents move and tweens advance here.
    virtual void OnAfterLateUpdate(float /*deltaTime*/) {}
    // The draw slot of the frame; a headless run has no drawing subsystem.
    virtual void OnDraw(const Scene& /*scene*/) {}
    virtual void OnFrameEnd() {}
    // Around a scene change: the old scene is about to go, the new one has just been built.
    virtual void OnSceneUnloading(Scene& /*scene*/) {}
    virtual void OnSceneLoaded(Scene& /*scene*/) {}

    // The runtime that added this subsystem; set before any hook runs.
    [[nodiscard]] Runtime& GetRuntime() const noexcept { return *_runtime; }

private:
    friend class Runtime;
    Runtime* _runtime = nullptr;
};

}  // namespace Engine
