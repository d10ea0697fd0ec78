#include "engine/effects/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/gtc/constants.hpp>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Engine {
namespace {
constexpr glm::vec3 kGravity{0.0f, -9.81f, 0.0f};
// Keeps a looping round of no length from emitting forever within one frame.
constexpr float kShortestRound = 0.01f;
// What is left of a particle's fall when it meets the ground, and of its slide along it.
constexpr float kGroundBounce = 0.3f;
constexpr float kGroundFriction = 0.6f;

struct SpawnPoint {
    glm::vec3 offset;
    glm::vec3 direction;
};

// A rate as the effect emits it: from 0 to the bound, and 0 for what is not a number.
float EmittedRate(float rate) noexcept {
    return rate > 0.0f ? std::min(rate, ParticleEffect::kMaxEmissionRate) : 0.0f;
}

// A whole number of particles as an int; no more than an effect can hold.
int ToCount(float whole) noexcept {
    return whole > 0.0f ? static_cast<int>(
                              std::min(whole, static_cast<float>(ParticleEffect::kMaxParticles)))
                        : 0;
}

SpawnPoint SampleSphere(float radius) {
    const float z = Random::Range(-1.0f, 1.0f);
    const float angle = Random::Range(0.0f, glm::two_pi<float>());
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    const glm::vec3 direction{ring * std::cos(angle), ring * std::sin(angle), z};
    // The cube root spreads the starts evenly through the ball rather than crowding the centre.
    const float distance = radius * std::cbrt(Random::Value());
    return {direction * distance, direction};
}

SpawnPoint SampleCone(float radius, float angleDegrees) {
    const float reach = std::sqrt(Random::Value());
    const float angle = Random::Range(0.0f, glm::two_pi<float>());
    const glm::vec2 disc{reach * std::cos(angle), reach * std::sin(angle)};
    const float spread = std::tan(glm::radians(std::clamp(angleDegrees, 0.0f, 89.0f)));
    // A particle further out on the disc leans further out, as on the surface of a cone.
    return {glm::vec3(disc * radius, 0.0f), glm::normalize(glm::vec3(disc * spread, 1.0f))};
}

SpawnPoint SampleRing(float radius, int index, int count) {
    const float angle =
        glm::two_pi<float>() * static_cast<float>(index) / static_cast<float>(std::max(count, 1));
    const glm::vec3 direction{std::cos(angle), std::sin(angle), 0.0f};
    return {direction * radius, direction};
}

SpawnPoint Sample(const ParticleSettings& settings, int index, int count) {
    switch (settings.shape) {
        case EmitterShape::Sphere:
            return SampleSphere(settings.radius);
        case EmitterShape::Ring:
            return SampleRing(settings.radius, index, count);
        case EmitterShape::Cone:
            break;
    }
    return SampleCone(settings.radius, settings.coneAngle);
}

void RestOnGround(Particle& p, float groundHeight) noexcept {
    const float lowest = groundHeight + p.size * 0.5f;
    if (p.position.y >= lowest) {
        return;
    }
    p.position.y = lowest;
    if (p.velocity.y < 0.0f) {
        p.velocity.y = -p.velocity.y * kGroundBounce;
        p.velocity.x *= kGroundFriction;
        p.velocity.z *= kGroundFriction;
    }
}
}  // namespace

void ParticleEffect::Awake() {
    if (_settings.playOnAwake) {
        Play();
    }
}

void ParticleEffect::Play() {
    if (_playing) {
        return;
    }
    _playing = true;
    _burstDue = true;
    _roundTime = 0.0f;
    _emissionDebt = 0.0f;
}

void ParticleEffect::Update() {
    Simulate(GetServices().GetClock().GetDeltaTime());
}

void ParticleEffect::Simulate(float deltaTime) {
    const glm::vec3 pull = kGravity * _settings.gravityModifier;
    for (Particle& p : _particles) {
        p.age += deltaTime;
        p.velocity += pull * deltaTime;
        p.position += p.velocity * deltaTime;
        if (_settings.collideGround) {
            RestOnGround(p, _settings.groundHeight);
        }
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (_playing) {
        EmitOver(deltaTime);
    }
}

void ParticleEffect::EmitOver(float deltaTime) {
    if (_burstDue) {
        _burstDue = false;
        Emit(_settings.burstCount);
    }
    const float round = std::max(_settings.duration, kShortestRound);
    float left = deltaTime;
    while (_playing && left > 0.0f) {
        const float remaining = round - _roundTime;
        const bool roundEnds = left >= remaining;
        const float span = roundEnds ? remaining : left;
        _emissionDebt += EmittedRate(_settings.emissionRate) * span;
        // Frame times add up a hair short: a thousandth of a particle counts as a whole one.
        const float whole = std::floor(_emissionDebt + 1e-3f);
        _emissionDebt -= whole;
        Emit(ToCount(whole));
        left -= span;
        if (!roundEnds) {
            _roundTime += span;
        } else if (_settings.looping) {
            _roundTime = 0.0f;
            Emit(_settings.burstCount);
        } else {
            _playing = false;
        }
    }
}

void ParticleEffect::Emit(int count) {
    const Transform& t = GetTransform();
    const glm::vec3 origin = t.GetPosition();
    const glm::quat rotation = t.GetRotation();
    const auto room =
        static_cast<std::ptrdiff_t>(std::clamp(_settings.maxParticles, 0, kMaxParticles)) -
        static_cast<std::ptrdiff_t>(_particles.size());
    const auto n = std::min<std::ptrdiff_t>(count, room);
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        const SpawnPoint s = Sample(_settings, static_cast<int>(i), static_cast<int>(n));
        Particle p;
        p.position = origin + rotation * s.offset;
        p.velocity = rotation * s.direction * _settings.startSpeed;
        p.size = _settings.startSize;
        p.color = _settings.startColor;
        p.lifetime = std::max(0.0f, _settings.startLifetime);
        _particles.push_back(p);
    }
}

}  // namespace Engine
