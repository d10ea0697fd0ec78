/*
 * Registers the gun, the launcher and the projectile under their data names, together with the
 * rules their values must meet. Radius and Damage are each tested by a predicate attached to the
 * field, while the gun's check sees the whole component and looks into its bullet template through
 * RootCarries.
 */
#include "game/weapon/WeaponRegistration.h"

#include <string_view>

#include "engine/registry/CheckReport.h"
#include "engine/registry/ComponentRegistry.h"
#include "game/weapon/AKWeapon.h"
#include "game/weapon/Weapon.h"
#include "game/weapon/WeaponsController.h"

namespace Project::Scripts::Weapon {
namespace {

// Compares type names, because a template holds descriptions of components and no live object that
// could be asked for them.
bool RootCarries(const Engine::Template& t, std::string_view type) {
    for (const Engine::ComponentDescription& c : t.GetRoot().components) {
        if (c.type == type) {
            return true;
        }
    }
    return false;
}

}  // namespace

void RegisterWeaponComponents(Engine::ComponentRegistry& registry) {
    registry.Register<AKWeapon>("AKWeapon")
        .Field("firePoint", &AKWeapon::firePoint)
        .Field("bullet", &AKWeapon::bullet)
        .Check([](const AKWeapon& gun, Engine::CheckReport& report) {
            if (gun.firePoint.IsNone()) {
                report.Problem("firePoint", "a gun needs a fire point");
            }
            // AKWeapon::Fire would still spawn a bullet without a Rigidbody but give it no speed,
            // so such a template counts as a problem too.
            if (!gun.bullet) {
                report.Problem("bullet", "a gun needs a bullet template");
            } else if (!RootCarries(*gun.bullet, "Rigidbody")) {
                report.Problem("bullet", "the bullet template \"" + gun.bullet->GetName() +
                                             "\" has no Rigidbody on its root object");
            }
        });
    // No data fields are listed, as the launcher's two handles are marked for injection in its
    // DeclareFields.
    registry.Register<WeaponsController>("WeaponsController");
    // Zero is accepted for both numbers. On a launched projectile WeaponsController overwrites all
    // three fields, so values from data last only until then.
    registry.Register<Weapon>("Weapon")
        .Field("Explosion", &Weapon::Explosion)
        .Field("Radius", &Weapon::Radius)
        .Require<float>([](float v) { return v >= 0.0f; }, "must be 0 or more")
        .Field("Damage", &Weapon::Damage)
        .Require<float>([](float v) { return v >= 0.0f; }, "must be 0 or more");
}

}  // namespace Project::Scripts::Weapon
