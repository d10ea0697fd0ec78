#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "framework/di/InjectedMono.h"
#include "framework/state_machine/State.h"
#include "framework/state_machine/StateData.h"
#include "framework/state_machine/StateTable.h"

namespace Template::Scripts::RuntimeUtils {
class WaitSystem;
}

namespace Resources::MUtils::StateMachine {

// A per-object state machine: its states are components on its own object, switched by name, and
// the active one receives the per-frame and fixed-update ticks.
//
// A game's machine derives from this class: it lists its states in DeclareStates, declares any
// further injected fields in DeclareFields, and hands its states those references in BindState.
class StMachine : public Template::Scripts::DI::InjectedMono {
public:
    // Logs "State does not exist" for an unknown name; does nothing for the active state.
    void SetState(std::string_view state);
    // The name given to the last effective SetState; empty before the first.
    [[nodiscard]] const std::string& ActiveStateName() const noexcept { return activeStateName; }

    void Update() override;
    void FixedUpdate() override;

    Engine::Handle<Template::Scripts::RuntimeUtils::WaitSystem> WaitSystem;

protected:
    void DeclareFields(Template::Scripts::DI::FieldList& fields) override;
    // Builds the table; no state is entered here.
    void OnSyncStart() override;

    virtual void DeclareStates(StateTable& /*table*/) {}
    // Called for each state, in table order, after the machine gave it its own references.
    virtual void BindState(State& /*state*/) {}

private:
    std::vector<StateData> states;
    std::map<std::string, StateData, std::less<>> stateDict;
    Engine::Handle<State> activeState;
    std::string activeStateName;
};

}  // namespace Resources::MUtils::StateMachine
