#pragma once

#include <cstdint>

#include "engine/core/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Template::Scripts::Signal {
class SignalBus;
}
namespace Template::Scripts::RuntimeUtils {
class WaitSystem;
}

namespace Resources::MUtils::StateMachine {

class StMachine;

// One state of an StMachine: a component on the machine's object that the machine enters, ticks
// and exits by name.
class State : public Engine::Behaviour {
public:
    // Animation values; the controller's "State" parameter receives the value divided by 100.
    // Looking and Fire pick one of their two variants at random on every call.
    enum class AnimationState : std::int32_t {
        Wait = 0,
        Walk = 10,
        Run = 20,
        Looking = 21,
        Looking1 = 30,
        Looking2 = 40,
        Work = 50,
        Win = 80,
        Lose = 90,
        Fire = 91,
        Fire1 = 100,
        Fire2 = 110,
    };

    virtual void StateEnter() = 0;
    virtual void StateUpdate() = 0;
    virtual void StateFixedUpdate() = 0;
    virtual void StateExit() = 0;

    // Set by the machine when it builds its table; never saved with the scene.
    Engine::Handle<StMachine> StateMachine;
    Engine::Handle<Engine::Animator> Animator;
    Engine::Handle<Template::Scripts::Signal::SignalBus> SignalBus;
    Engine::Handle<Template::Scripts::RuntimeUtils::WaitSystem> WaitSystem;

protected:
    // Raises MissingObjectError when the machine's object has no animation controller.
    void SetAnimation(AnimationState state);
};

}  // namespace Resources::MUtils::StateMachine
