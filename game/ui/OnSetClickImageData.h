#pragma once

#include <memory>

#include "engine/decoders/Picture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Project::Scripts::UI {

// Shows (Set, which wins over Clear) or hides (Clear) the picture of the dragged weapon; with
// Tutorial it follows PositionTarget instead of the pointer.
struct OnSetClickImageData {
    bool Set = false;
    bool Clear = false;
    bool Tutorial = false;
    // The object whose placement the image follows; none follows the pointer.
    Engine::Handle<Engine::GameObject> PositionTarget;
    std::shared_ptr<const Engine::Picture> Sprite;

    template <class Visit>
    void VisitFields(Visit&& visit) const {
        visit("Set", Set);
        visit("Clear", Clear);
        visit("Tutorial", Tutorial);
        visit("PositionTarget", PositionTarget);
        visit("Sprite", Sprite);
    }
};

}  // namespace Project::Scripts::UI
