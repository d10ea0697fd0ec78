/*
 * Shows one burst on the image beside this component. Play ends the burst still running, sets the
 * start scale and alpha, then lets two tweens of equal length run together, one growing the scale
 * and one fading the image, which is disabled at the end.
 */
#include "game/ui/CellBurst.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/ui/ScalePop.h"

namespace Project::Scripts::UI {

void CellBurst::Play() {
    auto* image = GetGameObject().GetComponent<Engine::Image>();
    // With no tweens nothing would hide the image again, so the burst is skipped.
    if (image == nullptr || !ScalePop::CanTween(GetGameObject())) {
        return;
    }
    // Must come before the start values are set, since ending the old tweens writes their end
    // values.
    ScalePop::Finish(GetGameObject());
    Engine::Transform& t = GetTransform();
    const float depth = t.GetLocalScale().z;
    t.SetLocalScale({kFrom, kFrom, depth});
    image->enabled = true;
    image->color.a = kAlpha;
    Engine::Tween::Scale(t, glm::vec3(kTo, kTo, depth), kSeconds).SetEase(Engine::Ease::OutCubic);
    // Owned by the object, as the scale is, so that a new burst ends the last one whole.
    const Engine::Handle<Engine::Image> shown(image);
    Engine::Tween::Fade(
        GetGameObject(), [shown] { return shown->color.a; },
        [shown](float alpha) { shown->color.a = alpha; }, 0.0f, kSeconds)
        .SetEase(Engine::Ease::InQuad)
        .OnComplete([shown] {
            if (Engine::Image* i = shown.Get()) {
                i->enabled = false;
            }
        });
}

}  // namespace Project::Scripts::UI
