#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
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

    void OnContactBegin(const Engine::Contact& contact) override;

    // What the blast left, for its drawing: the copy of Explosion (none without one) and the
    // pieces it broke, in the order they broke.
    [[nodiscard]] const Engine::Handle<Engine::GameObject>& GetBlastEffect() const noexcept {
        return _blastEffect;
    }
    [[nodiscard]] const std::vector<Engine::Handle<Engine::GameObject>>& GetBrokenPieces()
        const noexcept {
        return _brokenPieces;
    }

private:
    void Blast();

    Engine::Handle<Engine::GameObject> _blastEffect;
    std::vector<Engine::Handle<Engine::GameObject>> _brokenPieces;
};

// The rule every weapon's projectile template keeps: its root carries a Weapon, a physics body and
// one collider, so that it can be thrown and can strike.
void CheckProjectileTemplate(const Data::WeaponCreate& weapon, Engine::CheckReport& report);

}  // namespace Project::Scripts::Weapon
