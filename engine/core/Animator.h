#pragma once
// An animation controller: named float parameters that select what an object's model shows.

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace Engine {

class Animator : public Component {
public:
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
