/*
 * Converts between canvas units, screen pixels and world points. The scale factor is the base: the
 * canvas rectangle is the screen divided by it, so rectangle times scale gives back the screen.
 * Nothing is cached, so a changed screen size or field shows at the next call.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"

namespace Engine {

float Canvas::GetScaleFactor() const noexcept {
    if (scaleMode == ScaleMode::ConstantPixelSize) {
        // A zero or negative factor counts as 1, which keeps the division in GetRect valid.
        return constantScaleFactor > 0.0f ? constantScaleFactor : 1.0f;
    }
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) {
        return 1.0f;
    }
    // Blending the logarithms makes doubling and halving cancel out. With a 1000 x 1000 reference
    // on a 2000 x 500 screen the logarithms are 1 and -1, so a match of 0.5 gives 2^0 = 1, where a
    // plain average would give 1.25.
    const float logWidth =
        std::log2(static_cast<float>(GetServices().GetScreen().GetWidth()) / referenceResolution.x);
    const float logHeight = std::log2(static_cast<float>(GetServices().GetScreen().GetHeight()) /
                                      referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

Rect Canvas::GetRect() const noexcept {
    const float scale = GetScaleFactor();
    return {0.0f, 0.0f, static_cast<float>(GetServices().GetScreen().GetWidth()) / scale,
            static_cast<float>(GetServices().GetScreen().GetHeight()) / scale};
}

bool Canvas::IsPlacedByCamera() const noexcept {
    return renderMode == RenderMode::WorldCamera && worldCamera.Get() != nullptr;
}

glm::vec3 Canvas::ScreenToWorld(glm::vec2 screenPoint) const {
    if (!IsPlacedByCamera()) {
        return {screenPoint, 0.0f};
    }
    const Camera& camera = *worldCamera;
    const Transform& eye = camera.GetTransform();
    const float width = static_cast<float>(GetServices().GetScreen().GetWidth());
    const float height = static_cast<float>(GetServices().GetScreen().GetHeight());
    // Maps the screen to -1..1 on both axes, with the screen centre at 0.
    const glm::vec2 ndc{screenPoint.x / width * 2.0f - 1.0f, screenPoint.y / height * 2.0f - 1.0f};
    // Half the view's height at the plane: a 90 degree field of view at distance 100 gives 100, as
    // tan(45°) is 1.
    const float halfHeight = planeDistance * std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    const float halfWidth = halfHeight * width / height;
    return eye.GetPosition() + eye.GetForward() * planeDistance +
           eye.GetRight() * (ndc.x * halfWidth) + eye.GetUp() * (ndc.y * halfHeight);
}

}  // namespace Engine
