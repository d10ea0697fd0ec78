#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
class Camera;
}

namespace Project::Scripts {

// Shakes what the camera draws after a blast. It moves only the camera's draw offset, never the
// rig or the camera's transform, and the offset comes back to exactly zero once the shake is spent.
class CameraShake : public Engine::Behaviour {
public:
    // World units of the largest offset, at full strength.
    static constexpr float kAmplitude = 0.35f;
    // Strength lost per second; a shake of full strength is over in this many reciprocal seconds.
    static constexpr float kDecay = 1.6f;

    // Adds a shake of this strength (0..1; what is over 1 counts as 1) to the camera's, making
    // the shake component on the camera's object when it has none.
    static void Shake(Engine::Camera& camera, float strength);

    void AddStrength(float strength) noexcept;
    [[nodiscard]] float GetStrength() const noexcept { return _strength; }

    void LateUpdate() override;

private:
    float _strength = 0.0f;
    float _time = 0.0f;
};

}  // namespace Project::Scripts
