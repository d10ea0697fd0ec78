#pragma once

namespace Engine {

// The shape of a tween's motion over its duration.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    OutElastic,
};

// Fast at first, settling gently at the end: what most pops, slides and fades of a casual game
// want.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

}  // namespace Engine
