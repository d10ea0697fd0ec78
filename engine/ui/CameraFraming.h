#pragma once
// Fits the view a camera was laid out for into the part of the screen a UI panel leaves free.
//
// The camera's view is designed on the panel's canvas at its reference resolution: the picture
// above the panel there is what the player must see. On any other screen shape this sets the
// camera's lens so that the same picture fills as much as it can of the screen above the panel,
// centred, without being cut: on a wide screen the sides show more of the world, on a tall one
// the top and bottom do. The camera itself does not move, so whatever steers it keeps doing so.

#include <glm/glm.hpp>

#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class CameraFraming : public Component {
public:
    // The panel at the bottom of the screen; without one the lens is left as it is.
    Handle<RectTransform> panel;

    // The lens for the panel's screen rectangle on a screen of this size, for a camera with this
    // vertical field of view, whose view was laid out on a screen of referenceResolution with the
    // panel's top at referencePanelTop (in pixels of that screen).
    struct Lens {
        float zoom = 1.0f;
        glm::vec2 shift{0.0f, 0.0f};
    };
    [[nodiscard]] static Lens Fit(glm::vec2 screen, float panelTop, glm::vec2 referenceResolution,
                                  float referencePanelTop, float fieldOfView) noexcept;

protected:
    void Start() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    void Apply();
};

}  // namespace Engine
