#pragma once

#include "engine/core/Handle.h"
#include "engine/effects/ParticleEffect.h"
#include "framework/di/InjectedMono.h"

namespace Project::Scripts::System {
class Configs;
}

namespace Project::Scripts::General {

class Reparable;

// One piece of a wall: it takes damage from blasts and breaks, reported to its wall, when its
// health is used up; the wall rebuilds it whole.
class ReparableObject : public Template::Scripts::DI::InjectedMono {
public:
    // Full health; may be set per piece in the scene.
    float totalHl = 50.0f;
    float curH = 0.0f;

    // Takes health; breaks the piece when it is used up and the piece has a wall.
    void AddDamage(float damage);
    // Restores full health.
    void Repair();

    [[nodiscard]] Engine::Handle<Reparable> GetReparable() const noexcept { return _reparable; }
    // The piece's building effect: made on its first rebuild and kept.
    [[nodiscard]] Engine::Handle<Engine::ParticleEffect> ParticleSystem() const noexcept {
        return _particleSystem;
    }
    void SetParticleSystem(Engine::Handle<Engine::ParticleEffect> effect) noexcept {
        _particleSystem = effect;
    }

protected:
    void DeclareFields(Template::Scripts::DI::FieldList& fields) override;
    void OnSyncStart() override;

private:
    Engine::Handle<Reparable> _reparable;
    Engine::Handle<Engine::ParticleEffect> _particleSystem;
    Engine::Handle<System::Configs> configs;
};

}  // namespace Project::Scripts::General
