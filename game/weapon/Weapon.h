#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Template.h"

namespace Engine {
class CheckReport;
}
namespace Project::Scripts::Data {
class WeaponCreate;
}

namespace Project::Scripts::Weapon {

// A launched projectile: on its first contact with a wall piece it spawns its blast, damages every
// piece within its blast sphere and leaves the game.
class Weapon : public Engine::Behaviour {
public:
    // Spawned where the projectile strikes; none for a blast without effect or vibration.
    std::shared_ptr<const Engine::Template> Explosion;
    // World units around the projectile's position.
    float Radius = 0.0f;
    // Dealt in full to every piece in the blast sphere, whatever its distance.
    float Damage = 0.0f;
    // The weapon's place in the chain, for how heavy its blast sounds.
    int Tier = 1;

    void OnContactBegin(const Engine::Contact& contact) override;

private:
    void Blast();
};

// The rule every weapon's projectile template keeps: its root carries a Weapon, a physics body and
// one collider, so that it can be thrown and can strike.
void CheckProjectileTemplate(const Data::WeaponCreate& weapon, Engine::CheckReport& report);

}  // namespace Project::Scripts::Weapon
