#pragma once

#include "engine/tween/TweenHandle.h"

namespace Engine {
class GameObject;
}

namespace Project::Scripts::UI {

// Eased scale animations of UI elements: a pop in from small, and a punch that swells quickly and
// springs back, both ending at a scale of exactly 1 (the depth kept). Where the run has no tweens
// the element is put at 1 at once.
class ScalePop {
public:
    ScalePop() = delete;

    static constexpr float kPopFrom = 0.35f;
    static constexpr float kPopSeconds = 0.3f;
    static constexpr float kPunchPeak = 1.4f;
    static constexpr float kPunchSeconds = 0.4f;
    static constexpr float kPunchRise = 0.2f;  // the share of it spent growing to the peak

    static Engine::TweenHandle PopIn(Engine::GameObject& element);
    static Engine::TweenHandle Punch(Engine::GameObject& element);
    // From this scale to 1 over the seconds; any scale tween the element had is ended first.
    static Engine::TweenHandle From(Engine::GameObject& element, float scale, float seconds);
    // Ends the element's tweens where they would end.
    static void Finish(Engine::GameObject& element);
    // The punch's scale at a share 0..1 of its time: 1 at both ends.
    [[nodiscard]] static float PunchAt(float share) noexcept;
    // Whether the element's run can tween at all.
    [[nodiscard]] static bool CanTween(const Engine::GameObject& element) noexcept;
};

}  // namespace Project::Scripts::UI
