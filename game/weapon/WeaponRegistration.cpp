/*
 * Registers the weapon components under the names they are known by, with their named fields and
 * the rules their values must keep. Simple ranges sit beside the field as Require; a rule that
 * looks at several fields or into a template is a Check on the whole component.
 */
#include "game/weapon/WeaponRegistration.h"

#include <string_view>

#include "engine/registry/CheckReport.h"
#include "engine/registry/ComponentRegistry.h"
#include "game/weapon/AKWeapon.h"
#include "game/weapon/ChunkPool.h"
#include "game/weapon/ProjectileModel.h"
#include "game/weapon/Weapon.h"
#include "game/weapon/WeaponsController.h"

namespace Project::Scripts::Weapon {
namespace {

// Compares exact type names on the root object alone, so a component on a child does not count.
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
            // The template is looked into only once it is known to be set; a missing fire point is
            // reported apart from this, so both problems can show at once.
            if (!gun.bullet) {
                report.Problem("bullet", "a gun needs a bullet template");
            } else if (!RootCarries(*gun.bullet, "Rigidbody")) {
                report.Problem("bullet", "the bullet template \"" + gun.bullet->GetName() +
                                             "\" has no Rigidbody on its root object");
            }
        });
    registry.Register<WeaponsController>("WeaponsController");
    // Tier is left out here: WeaponsController sets it at each launch, and there also replaces the
    // Explosion, Radius and Damage given in the template.
    registry.Register<Weapon>("Weapon")
        .Field("Explosion", &Weapon::Explosion)
        .Field("Radius", &Weapon::Radius)
        .Require<float>([](float v) { return v >= 0.0f; }, "must be 0 or more")
        .Field("Damage", &Weapon::Damage)
        .Require<float>([](float v) { return v >= 0.0f; }, "must be 0 or more");
    // The tier's range matches the one over which ShakeStrength grows, so its clamp changes no
    // value accepted here.
    registry.Register<ProjectileModel>("ProjectileModel")
        .Field("flightTime", &ProjectileModel::flightTime)
        .Require<float>([](float v) { return v >= 0.0f && v <= 10.0f; }, "must be 0 to 10 seconds")
        .Field("arcHeight", &ProjectileModel::arcHeight)
        .Field("spin", &ProjectileModel::spin)
        .Field("tier", &ProjectileModel::tier)
        .Require<int>([](int v) { return v >= 1 && v <= 11; }, "must be 1 to 11")
        .Field("impact", &ProjectileModel::impact);
    registry.Register<ChunkPool>("ChunkPool");
}

}  // namespace Project::Scripts::Weapon
