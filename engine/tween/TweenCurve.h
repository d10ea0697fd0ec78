#pragma once

#include <cstdint>  // tweeny's headers use the fixed-width integer types without including this

#include <tweeny/tweeny.h>
#include <glm/glm.hpp>

#include "engine/tween/Ease.h"

namespace Engine {

// The eased path from one value to another, sampled by progress in [0, 1]; tweeny does the work.
template <class Value>
class TweenCurve;

namespace Detail {
// tweeny needs its easing as a type, so the choice is made once, when the curve is built.
template <class Tweeny>
void ApplyEase(Tweeny& curve, Ease ease) {
    using E = tweeny::easing;
    switch (ease) {
        case Ease::Linear:
            curve.via(E::linear);
            break;
        case Ease::InQuad:
            curve.via(E::quadraticIn);
            break;
        case Ease::OutQuad:
            curve.via(E::quadraticOut);
            break;
        case Ease::InOutQuad:
            curve.via(E::quadraticInOut);
            break;
        case Ease::InCubic:
            curve.via(E::cubicIn);
            break;
        case Ease::OutCubic:
            curve.via(E::cubicOut);
            break;
        case Ease::InOutCubic:
            curve.via(E::cubicInOut);
            break;
        case Ease::InSine:
            curve.via(E::sinusoidalIn);
            break;
        case Ease::OutSine:
            curve.via(E::sinusoidalOut);
            break;
        case Ease::InOutSine:
            curve.via(E::sinusoidalInOut);
            break;
        case Ease::InBack:
            curve.via(E::backIn);
            break;
        case Ease::OutBack:
            curve.via(E::backOut);
            break;
        case Ease::InOutBack:
            curve.via(E::backInOut);
            break;
        case Ease::OutBounce:
            curve.via(E::bounceOut);
            break;
        case Ease::OutElastic:
            curve.via(E::elasticOut);
            break;
    }
}
// tweeny counts whole time units; this many per curve keeps the steps far below what one can see.
inline constexpr int kCurveUnits = 10000;
}  // namespace Detail

template <>
class TweenCurve<float> {
public:
    TweenCurve(float from, float to, Ease ease)
        : _curve(tweeny::from(from).to(to).during(Detail::kCurveUnits)) {
        Detail::ApplyEase(_curve, ease);
    }
    [[nodiscard]] float At(float progress) { return _curve.seek(progress); }

private:
    tweeny::tween<float> _curve;
};

template <>
class TweenCurve<glm::vec3> {
public:
    TweenCurve(glm::vec3 from, glm::vec3 to, Ease ease)
        : _curve(tweeny::from(from.x, from.y, from.z)
                     .to(to.x, to.y, to.z)
                     .during(Detail::kCurveUnits)) {
        Detail::ApplyEase(_curve, ease);
    }
    [[nodiscard]] glm::vec3 At(float progress) {
        const auto& [x, y, z] = _curve.seek(progress);
        return {x, y, z};
    }

private:
    tweeny::tween<float, float, float> _curve;
};

}  // namespace Engine
