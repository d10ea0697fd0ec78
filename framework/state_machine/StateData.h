#pragma once

#include <string>

#include "engine/core/Handle.h"

namespace Resources::MUtils::StateMachine {

class State;

// One entry of a machine's state table: a name and the state component it stands for.
struct StateData {
    std::string Name;
    Engine::Handle<State> Component;
};

}  // namespace Resources::MUtils::StateMachine
