/*
 * Builds a table of named states at start, then sends both kinds of tick to the active one.
 * OnSyncStart has to run before SetState can find a name, because it fills the lookup map. A
 * switch exits the old state before it enters the new one.
 */
#include "framework/state_machine/StMachine.h"

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/runtime_utils/WaitSystem.h"
#include "framework/signal/SignalBus.h"

namespace Resources::MUtils::StateMachine {

void StMachine::DeclareFields(Template::Scripts::DI::FieldList& fields) {
    InjectedMono::DeclareFields(fields);
    fields.Mark<Template::Scripts::DI::In>(WaitSystem);
}

void StMachine::OnSyncStart() {
    StateTable table;
    DeclareStates(table);
    for (const StateTable::Slot& slot : table.GetSlots()) {
        states.push_back({slot.name, Engine::Handle<State>(slot.find(GetGameObject()))});
    }
    const Engine::Handle<Engine::Animator> animator(GetComponent<Engine::Animator>());
    for (const StateData& data : states) {
        // With a duplicate name the later slot wins the lookup, though both components are still
        // bound below.
        stateDict.insert_or_assign(data.Name, data);
        State* state = data.Component.Get();
        // The finder's null result is caught here; the throw leaves this and later states unbound.
        if (state == nullptr) {
            throw Engine::MissingObjectError("state '" + data.Name + "' has no component on '" +
                                             GetGameObject().GetName() + "'");
        }
        state->StateMachine = Engine::Handle<StMachine>(this);
        state->Animator = animator;
        state->SignalBus = _signalBus;
        state->WaitSystem = WaitSystem;
        BindState(*state);
    }
}

void StMachine::SetState(std::string_view state) {
    const auto entry = stateDict.find(state);
    if (entry == stateDict.end()) {
        Engine::Log::Error("State does not exist");
        return;
    }
    const Engine::Handle<State> next = entry->second.Component;
    // Compares components, not names, so a second name for the active component changes nothing,
    // not even activeStateName.
    if (next == activeState) {
        return;
    }
    // Set before StateExit, so the outgoing state already sees the new name.
    activeStateName = entry->first;
    if (State* current = activeState.Get()) {
        current->StateExit();
    }
    // Must precede StateEnter, so that a nested SetState exits this state.
    activeState = next;
    // A nested SetState from here has done the whole switch; nothing is left to do after it.
    next->StateEnter();
}

void StMachine::Update() {
    if (State* state = activeState.Get()) {
        state->StateUpdate();
    }
}

void StMachine::FixedUpdate() {
    if (State* state = activeState.Get()) {
        state->StateFixedUpdate();
    }
}

}  // namespace Resources::MUtils::StateMachine
