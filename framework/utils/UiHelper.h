#pragma once

#include <vector>

#include "engine/ui/UiRaycast.h"

namespace Engine {
class Scene;
}

namespace Template::Scripts::Utils {

// The UI hit test under the pointer, into one result list shared by every caller.
class UiHelper {
public:
    UiHelper() = delete;

    // The shared list: kept for the whole run, overwritten by each RaycastMouse.
    [[nodiscard]] static std::vector<Engine::UiRaycast::Hit>& results() noexcept;

    // Every UI ray-cast target of the scene under its run's pointer, frontmost first; valid until
    // the next call.
    static const std::vector<Engine::UiRaycast::Hit>& RaycastMouse(const Engine::Scene& scene);
    // Whether the pointer is over any UI ray-cast target.
    [[nodiscard]] static bool IsOnUi(const Engine::Scene& scene);
};

}  // namespace Template::Scripts::Utils
