#pragma once

#include <functional>
#include <string>

namespace Engine {

// A component's action bound by data to a caller such as a button: its name and the call.
struct BoundAction {
    std::string name;
    std::function<void()> call;
};

}  // namespace Engine
