/*
 * Ray-casts the UI at the current pointer position and answers from one static list. Because
 * IsOnUi goes through RaycastMouse, it also replaces the hits that an earlier caller may still be
 * reading through its reference.
 */
#include "framework/utils/UiHelper.h"

#include <algorithm>

#include "engine/core/RuntimeServices.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"

namespace Template::Scripts::Utils {

std::vector<Engine::UiRaycast::Hit>& UiHelper::results() noexcept {
    static std::vector<Engine::UiRaycast::Hit> shared;
    return shared;
}

const std::vector<Engine::UiRaycast::Hit>& UiHelper::RaycastMouse(const Engine::Scene& scene) {
    std::vector<Engine::UiRaycast::Hit>& hits = results();
    // Hits of the previous test are dropped, while the vector's capacity stays for reuse.
    hits.clear();
    Engine::UiRaycast::RaycastAll(
        scene, scene.GetServices().Get<Engine::InputState>().GetMousePosition(), hits);
    return hits;
}

bool UiHelper::IsOnUi(const Engine::Scene& scene) {
    const auto& hits = RaycastMouse(scene);
    // A hit whose object handle is none does not count as UI.
    return std::any_of(hits.begin(), hits.end(),
                       [](const Engine::UiRaycast::Hit& hit) { return !hit.gameObject.IsNone(); });
}

}  // namespace Template::Scripts::Utils
