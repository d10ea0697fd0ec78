/*
 * Turns wall events into a bar width that glides to its new value. AddWallPieces keeps the counts
 * and SetSliderData derives targetX from them, while Update draws currX towards it each frame and
 * writes it to the sprite.
 */
#include "game/utils/HBar.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/visuals/SpriteRenderer.h"
#include "extensions/VectorExtensionMethods.h"
#include "framework/signal/SignalBus.h"

namespace Project::Scripts::Utils {

void HBar::OnSyncStart() {
    _signalBus->Sub(*this, &HBar::AddWallPieces);
    camera = Engine::Camera::GetMain(GetScene());
    // Starting both widths from the sprite keeps the bar still until an event sets a new target.
    if (const Engine::SpriteRenderer* bar = barr.Get()) {
        currX = targetX = bar->size.x;
    }
}

void HBar::Update() {
    Engine::SpriteRenderer* bar = barr.Get();
    if (bar == nullptr) {
        return;
    }
    if (const Engine::Camera* cam = camera.Get()) {
        bar->GetTransform().LookAt(cam->GetTransform().GetPosition());
    }
    // A frame of 0.05 s closes a tenth of the gap; the cap stops a frame longer than half a second
    // from overshooting.
    const float factor = std::clamp(2.0f * GetServices().GetClock().GetDeltaTime(), 0.0f, 1.0f);
    currX = glm::mix(currX, targetX, factor);
    bar->size = MCorvelUtils::ExtensionMethods::VectorExtensionMethods::SetX(bar->size, currX);
}

void HBar::AddWallPieces(General::WallDataR wallDataR) {
    if (wallDataR.Add) {
        totalPieces += static_cast<float>(wallDataR.pieces);
    } else if (wallDataR.Destroy) {
        totalDestrPieces += 1.0f;
    } else if (wallDataR.Rebuild) {
        totalDestrPieces -= 1.0f;
    } else {
        return;
    }
    SetSliderData();
}

void HBar::SetSliderData() {
    // With no pieces announced there is nothing to show a share of.
    if (totalDestrPieces > 1.0f && totalPieces > 0.0f) {
        // With 100 pieces and 25 destroyed the target is 0.75 * 3 = 2.25.
        targetX = (1.0f - totalDestrPieces / totalPieces) * kFullWidth;
    }
}

}  // namespace Project::Scripts::Utils
