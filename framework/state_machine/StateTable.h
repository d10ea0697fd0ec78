#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"

namespace Resources::MUtils::StateMachine {

class State;

// The states a machine registers, in table order: a name, and how to find that state's component
// on the machine's own object.
class StateTable {
public:
    using Finder = State* (*)(const Engine::GameObject& object);
    struct Slot {
        std::string name;
        Finder find;
    };

    // Registers the first component of class S (or derived) on the machine's object under `name`.
    template <class S>
    StateTable& Add(std::string name) {
        static_assert(std::is_base_of_v<State, S>, "a state derives from State");
        _slots.push_back({std::move(name), [](const Engine::GameObject& object) -> State* {
                              return object.GetComponent<S>();
                          }});
        return *this;
    }

    [[nodiscard]] const std::vector<Slot>& GetSlots() const noexcept { return _slots; }

private:
    std::vector<Slot> _slots;
};

}  // namespace Resources::MUtils::StateMachine
