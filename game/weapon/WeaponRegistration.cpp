#include "game/weapon/WeaponRegistration.h"

#include "engine/registry/ComponentRegistry.h"
#include "game/weapon/AKWeapon.h"

namespace Project::Scripts::Weapon {

void RegisterWeaponComponents(Engine::ComponentRegistry& registry) {
    registry.Register<AKWeapon>("AKWeapon")
        .Field("firePoint", &AKWeapon::firePoint)
        .Field("bullet", &AKWeapon::bullet);
}

}  // namespace Project::Scripts::Weapon
