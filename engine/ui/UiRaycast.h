#pragma once
// The UI ray cast: every ray-cast target under a screen point, frontmost first.
//
// Order: higher canvas sorting order first; on a tie, overlay canvases before camera-placed ones,
// then the canvas later in hierarchy order; within one canvas (the nearest one above an element)
// the element later in hierarchy order, as it is drawn later. A camera-placed canvas fills its
// camera's view, so its elements are hit where their screen rectangles are, like an overlay's;
// scene geometry in front of it does not block the UI ray cast.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Scene;

class UiRaycast {
public:
    struct Hit {
        Handle<GameObject> gameObject;
        std::string tag;
        Handle<Graphic> graphic;
        Handle<Canvas> canvas;
    };

    [[nodiscard]] static std::vector<Hit> RaycastAll(const Scene& scene, glm::vec2 screenPoint);
    // Fills `hits` (cleared first), so a caller can keep one list and spare the allocations.
    static void RaycastAll(const Scene& scene, glm::vec2 screenPoint, std::vector<Hit>& hits);
};

}  // namespace Engine
