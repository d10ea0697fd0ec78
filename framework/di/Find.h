#pragma once

#include <vector>

#include "engine/core/Scene.h"

namespace Template::Scripts::DI::Utils {

// Every component of type T (or derived) under the root objects of the scene, skipping inactive
// objects, in hierarchy order.
template <class T>
[[nodiscard]] std::vector<T*> Find(const Engine::Scene& scene) {
    return scene.FindObjectsOfType<T>(false);
}

}  // namespace Template::Scripts::DI::Utils
