/*
 * Finds what UI lies under the mouse. RaycastMouse empties one static list and refills it by a ray
 * cast from the current mouse position, and IsOnUi scans that list for a hit whose gameObject is
 * set.
 */
#include "framework/utils/UiHelper.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace Template::Scripts::Utils {

std::vector<Engine::UiRaycast::Hit>& UiHelper::results() noexcept {
    static std::vector<Engine::UiRaycast::Hit> shared;
    return shared;
}

const std::vector<Engine::UiRaycast::Hit>& UiHelper::RaycastMouse() {
    std::vector<Engine::UiRaycast::Hit>& hits = results();
    hits.clear();
    Engine::UiRaycast::RaycastAll(Engine::Input::GetMousePosition(), hits);
    return hits;
}

bool UiHelper::IsOnUi() {
    // Refills the shared list, so a reference kept from an earlier RaycastMouse shows these hits
    // from here on.
    const auto& hits = RaycastMouse();
    return std::any_of(hits.begin(), hits.end(),
                       [](const Engine::UiRaycast::Hit& hit) { return !hit.gameObject.IsNone(); });
}

}  // namespace Template::Scripts::Utils
