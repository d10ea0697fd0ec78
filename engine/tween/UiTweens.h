#pragma once

#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"

// Tweens of UI elements, on top of the generic ones.
namespace Engine::Tween {

// The alpha of an image's colour; ends quietly when the image is destroyed.
inline TweenHandle FadeImage(Image& image, float to, float seconds) {
    const Handle<Image> target(image);
    return Fade(
        image, [target] { return target->color.a; },
        [target](float alpha) { target->color.a = alpha; }, to, seconds);
}

}  // namespace Engine::Tween
