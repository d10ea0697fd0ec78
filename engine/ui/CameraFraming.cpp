#include "engine/ui/CameraFraming.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

// Lenses this close to the plain one are the plain one, so that a screen of the reference shape
// sees exactly what it always did.
constexpr float kSnap = 1e-4f;

}  // namespace

CameraFraming::Lens CameraFraming::Fit(glm::vec2 screen, float panelTop,
                                       glm::vec2 referenceResolution, float referencePanelTop,
                                       float fieldOfView) noexcept {
    const Lens plain;
    if (screen.x <= 0.0f || screen.y <= 0.0f || referenceResolution.x <= 0.0f ||
        referenceResolution.y <= 0.0f || fieldOfView <= 0.0f || fieldOfView >= 180.0f) {
        return plain;
    }
    // The designed picture in camera space, as tangents of the angles off the axis.
    const float t = std::tan(glm::radians(fieldOfView) * 0.5f);
    const float halfWidth = t * referenceResolution.x / referenceResolution.y;
    const float bottom = t * (2.0f * referencePanelTop / referenceResolution.y - 1.0f);
    const glm::vec2 pictureSize{2.0f * halfWidth, t - bottom};
    const glm::vec2 pictureCentre{0.0f, (t + bottom) * 0.5f};
    // The free part of this screen, in pixels.
    const float freeBottom = std::clamp(panelTop, 0.0f, screen.y);
    const glm::vec2 freeSize{screen.x, screen.y - freeBottom};
    if (pictureSize.x <= 0.0f || pictureSize.y <= 0.0f || freeSize.y < 1.0f) {
        return plain;
    }
    const glm::vec2 freeCentre{screen.x * 0.5f, freeBottom + freeSize.y * 0.5f};
    // Pixels per tangent unit, the largest at which the whole picture fits.
    const float scale = std::min(freeSize.x / pictureSize.x, freeSize.y / pictureSize.y);
    Lens lens;
    lens.zoom = 2.0f * scale * t / screen.y;
    lens.shift = 2.0f * (freeCentre - scale * pictureCentre) / screen - 1.0f;
    if (std::abs(lens.zoom - 1.0f) < kSnap && std::abs(lens.shift.x) < kSnap &&
        std::abs(lens.shift.y) < kSnap) {
        return plain;
    }
    return lens;
}

void CameraFraming::Apply() {
    Camera* camera = GetGameObject().GetComponent<Camera>();
    const RectTransform* rect = panel.Get();
    if (camera == nullptr || rect == nullptr) {
        return;
    }
    const Canvas* canvas = rect->GetCanvas();
    if (canvas == nullptr || canvas->scaleMode != Canvas::ScaleMode::ScaleWithScreenSize) {
        return;
    }
    const ScreenState& state = GetServices().GetScreen();
    const glm::vec2 screen{static_cast<float>(state.width), static_cast<float>(state.height)};
    const float panelTop = rect->GetScreenRect().GetYMax();
    // The panel keeps its size in canvas units, so its top on the reference screen is the same
    // number of canvas units up.
    const float scale = canvas->GetScaleFactor();
    const float referenceTop = scale > 0.0f ? panelTop / scale : 0.0f;
    const Lens lens =
        Fit(screen, panelTop, canvas->referenceResolution, referenceTop, camera->fieldOfView);
    camera->lensZoom = lens.zoom;
    camera->lensShift = lens.shift;
}

}  // namespace Engine
