#include "game/camera/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "extensions/ComponentExtensionMethods.h"

namespace Project::Scripts {

void CameraShake::Shake(Engine::Camera& camera, float strength) {
    MUtils::ExtensionMethods::ComponentExtensionMethods::GetOrAddComponent<CameraShake>(camera)
        .AddStrength(strength);
}

void CameraShake::AddStrength(float strength) noexcept {
    if (strength > 0.0f) {
        _strength = std::min(1.0f, _strength + strength);
    }
}

void CameraShake::LateUpdate() {
    auto* camera = GetGameObject().GetComponent<Engine::Camera>();
    if (camera == nullptr) {
        return;
    }
    if (_strength <= 0.0f) {
        return;
    }
    const float dt = GetServices().GetClock().GetDeltaTime();
    _time += dt;
    _strength = std::max(0.0f, _strength - kDecay * dt);
    if (_strength <= 0.0f) {
        _strength = 0.0f;
        _time = 0.0f;
        camera->drawOffset = glm::vec3(0.0f);
        return;
    }
    // Squared, so that small shakes stay small and the end fades out smoothly; sums of sines of
    // unrelated rates read as noise and draw nothing from the game's random numbers.
    const float reach = kAmplitude * _strength * _strength;
    const float t = _time;
    camera->drawOffset =
        reach * glm::vec3(std::sin(t * 47.0f) * 0.6f + std::sin(t * 29.0f) * 0.4f,
                          std::sin(t * 53.0f + 1.3f) * 0.6f + std::sin(t * 31.0f + 0.7f) * 0.4f,
                          0.0f);
}

}  // namespace Project::Scripts
