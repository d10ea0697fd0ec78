#pragma once

#include <vector>

#include "engine/core/Runtime.h"

namespace Template::Scripts::DI::Utils {

// Every component of type T (or derived) under the root objects of the open scene, skipping
// inactive objects, in hierarchy order.
template <class T>
[[nodiscard]] std::vector<T*> Find() {
    return Engine::Runtime::GetCurrent().GetActiveScene().FindObjectsOfType<T>(false);
}

}  // namespace Template::Scripts::DI::Utils
