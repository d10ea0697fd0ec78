#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/effects/Particle.h"
#include "engine/effects/ParticleSettings.h"

namespace Engine {

// A particle effect simulated on the CPU in its own per-frame update, for the renderer to draw.
// Particles live in world space: once emitted they no longer follow the object. Random starts come
// from Engine::Random, so a seeded run repeats exactly.
class ParticleEffect : public Component {
public:
    // Bounds of what an effect holds and emits, whatever its settings ask for; data is held to
    // them when it is loaded.
    static constexpr int kMaxParticles = 10000;
    static constexpr float kMaxEmissionRate = 10000.0f;  // particles per second

    // Drawn only while true; the particles live on either way, so that what they do does not
    // depend on whether they are seen.
    bool visible = true;

    ParticleEffect() = default;
    explicit ParticleEffect(const ParticleSettings& settings) : _settings(settings) {}

    // Changes apply to what is emitted from now on.
    [[nodiscard]] ParticleSettings& GetSettings() noexcept { return _settings; }
    [[nodiscard]] const ParticleSettings& GetSettings() const noexcept { return _settings; }

    // Starts a round of emission from its beginning; does nothing while already playing.
    void Play();
    // Stops emitting; particles already out live their lifetime.
    void Stop() noexcept { _playing = false; }
    // Removes every live particle at once.
    void Clear() noexcept { _particles.clear(); }
    // Emits this many particles now, playing or not, as far as the maximum leaves room.
    void Emit(int count);

    // Emitting: from Play until Stop, or until the end of a round that does not loop.
    [[nodiscard]] bool IsPlaying() const noexcept { return _playing; }
    // Emitting, or particles still alive.
    [[nodiscard]] bool IsEffectAlive() const noexcept { return _playing || !_particles.empty(); }
    [[nodiscard]] const std::vector<Particle>& GetParticles() const noexcept { return _particles; }

    void Awake() override;
    void Update() override;

private:
    void Simulate(float deltaTime);
    void EmitOver(float deltaTime);

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    bool _playing = false;
    bool _burstDue = false;
    float _roundTime = 0.0f;     // seconds into the current round
    float _emissionDebt = 0.0f;  // fractions of a particle owed by the emission rate
};

}  // namespace Engine
