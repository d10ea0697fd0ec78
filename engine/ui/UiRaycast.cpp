/*
 * Finds the graphics under a screen point by testing every one in the scene, then sorts them front
 * to back. Each surviving graphic becomes a candidate holding its positions in the scene's lists,
 * which settle the order, and the sorted candidates are turned into hits. The overload returning a
 * vector wraps the one that fills the caller's list.
 */
#include "engine/ui/UiRaycast.h"

#include <algorithm>
#include <cstddef>
#include <tuple>

#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// Raw pointers serve here because candidates live only within one ray cast; the hits handed out
// carry handles instead.
struct Candidate {
    Graphic* graphic;
    Canvas* canvas;
    std::size_t canvasIndex;
    std::size_t graphicIndex;
};

// Larger keys are in front.
auto FrontKey(const Candidate& c) {
    // Tuples compare from left to right, and true is greater than false, so the negation puts
    // overlays in front on equal sorting order.
    return std::make_tuple(c.canvas->sortingOrder, !c.canvas->IsPlacedByCamera(), c.canvasIndex,
                           c.graphicIndex);
}

}  // namespace

std::vector<UiRaycast::Hit> UiRaycast::RaycastAll(const Scene& scene, glm::vec2 screenPoint) {
    std::vector<Hit> hits;
    RaycastAll(scene, screenPoint, hits);
    return hits;
}

void UiRaycast::RaycastAll(const Scene& scene, glm::vec2 screenPoint, std::vector<Hit>& hits) {
    hits.clear();
    const std::vector<Canvas*> canvases = scene.FindObjectsOfType<Canvas>();
    const std::vector<Graphic*> graphics = scene.FindObjectsOfType<Graphic>();
    std::vector<Candidate> found;
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        Graphic* graphic = graphics[i];
        if (!graphic->raycastTarget || !graphic->IsShown()) {
            continue;
        }
        const RectTransform* layout = graphic->GetRectTransform();
        Canvas* canvas = graphic->GetCanvas();
        // An element needs both a layout rectangle and a canvas to be hit.
        if (layout == nullptr || canvas == nullptr || !layout->ContainsScreenPoint(screenPoint)) {
            continue;
        }
        const auto at = std::find(canvases.begin(), canvases.end(), canvas);
        found.push_back({graphic, canvas, static_cast<std::size_t>(at - canvases.begin()), i});
    }
    // No two candidates share a graphicIndex, so no keys are equal and the unstable sort still
    // gives one fixed order.
    std::sort(found.begin(), found.end(),
              [](const Candidate& a, const Candidate& b) { return FrontKey(a) > FrontKey(b); });
    hits.reserve(found.size());
    for (const Candidate& c : found) {
        GameObject& object = c.graphic->GetGameObject();
        hits.push_back({Handle<GameObject>(object), object.GetTag(), Handle<Graphic>(c.graphic),
                        Handle<Canvas>(c.canvas)});
    }
}

}  // namespace Engine
