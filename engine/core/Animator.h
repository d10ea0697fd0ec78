#pragma once
// An animation controller: named float parameters that select what an object's model shows.
// Built in, with an enabled flag of its own that works as a Behaviour's does; a disabled
// animator keeps its parameters.

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace Engine {

class Animator : public Behaviour {
public:
    // Built in: not one of the scene's scripted components.
    [[nodiscard]] bool IsScripted() const noexcept override { return false; }

    void SetFloat(std::string_view name, float value) { _floats[std::string(name)] = value; }
    // 0 for a parameter that was never set.
    [[nodiscard]] float GetFloat(std::string_view name) const {
        auto it = _floats.find(name);
        return it == _floats.end() ? 0.0f : it->second;
    }
    [[nodiscard]] const std::map<std::string, float, std::less<>>& GetFloats() const noexcept {
        return _floats;
    }

private:
    std::map<std::string, float, std::less<>> _floats;
};

}  // namespace Engine
