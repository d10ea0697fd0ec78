#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Project::Scripts::Weapon {

// The launcher, the projectiles and the bots' gun.
void RegisterWeaponComponents(Engine::ComponentRegistry& registry);

}  // namespace Project::Scripts::Weapon
