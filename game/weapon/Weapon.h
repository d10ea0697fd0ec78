#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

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

class ProjectileModel;

// A launched projectile: on its first contact with a wall piece it spawns its blast, damages every
// piece within its blast sphere and is removed. One that flies out of reach is removed too, so
// that a level of any length holds only the projectiles still in play.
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

    // How far from its launch point a projectile may go before it has left the level.
    static constexpr float kReach = 1000.0f;

    void Start() override;
    void FixedUpdate() override;
    void OnContactBegin(const Engine::Contact& contact) override;

    // The model drawn in the projectile's place, told of the blast before the projectile goes.
    void SetModel(ProjectileModel& model);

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

    glm::vec3 _launchedFrom{0.0f};
    Engine::Handle<ProjectileModel> _model;
    Engine::Handle<Engine::GameObject> _blastEffect;
    std::vector<Engine::Handle<Engine::GameObject>> _brokenPieces;
};

// The rule every weapon's projectile template keeps: its root carries a Weapon, a physics body and
// one collider, so that it can be thrown and can strike.
void CheckProjectileTemplate(const Data::WeaponCreate& weapon, Engine::CheckReport& report);

}  // namespace Project::Scripts::Weapon
