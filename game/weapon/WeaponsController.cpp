/*
 * Turns a fire signal into a thrown projectile. OnSyncStart subscribes Fire, which looks the
 * weapon up by name, finds the aim point with a ray from the main camera, copies the weapon's
 * template and gives the copy its blast values and its speed. Whatever is lacking on the way ends
 * in RefuseLaunch, which logs the reason, and the launch leaves no projectile behind.
 */
#include "game/weapon/WeaponsController.h"

#include <optional>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "framework/signal/SignalBus.h"
#include "game/system/Configs.h"
#include "game/system/Saves.h"
#include "game/weapon/Weapon.h"

namespace Project::Scripts::Weapon {
namespace {

void RefuseLaunch(const std::string& weapon, const std::string& why) {
    Engine::Log::Error("WeaponsController: cannot launch \"" + weapon + "\": " + why);
}

}  // namespace

void WeaponsController::DeclareFields(Template::Scripts::DI::FieldList& fields) {
    InjectedMono::DeclareFields(fields);
    using Template::Scripts::DI::In;
    fields.Mark<In>(weaponsList);
    fields.Mark<In>(_saves);
}

void WeaponsController::OnSyncStart() {
    _signalBus->Sub(*this, &WeaponsController::Fire);
}

void WeaponsController::Fire(General::OnFireData data) {
    const System::Configs* configs = weaponsList.Get();
    auto info = configs != nullptr ? configs->GetWeaponInfo(data.name) : nullptr;
    if (!info) {
        RefuseLaunch(data.name, "no weapon of that name in the configuration");
        return;
    }
    if (!info->Prefab) {
        RefuseLaunch(data.name, "the weapon has no projectile template");
        return;
    }
    const Engine::Camera* camera = Engine::Camera::GetMain(GetScene());
    if (camera == nullptr) {
        RefuseLaunch(data.name, "the scene has no main camera to aim with");
        return;
    }

    const Engine::Ray ray = camera->ScreenPointToRay(data.mouseScreenPos);
    auto* world = GetRuntime().GetSubsystem<Engine::PhysicsWorld>();
    // Without a physics world the ray counts as a miss, and the throw goes toward the far point.
    const std::optional<Engine::RaycastHit> hit =
        world != nullptr ? world->Raycast(ray, kAimDistance) : std::nullopt;
    // Past everything within reach, the throw still goes toward the finger.
    const glm::vec3 aim = hit ? hit->point : ray.GetPoint(kAimDistance);

    Engine::GameObject& projectile = GetScene().Instantiate(
        *info->Prefab, GetTransform().GetPosition(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    auto* weapon = projectile.GetComponent<Weapon>();
    auto* body = projectile.GetComponent<Engine::Rigidbody>();
    // The copy is already in the scene when its components are looked at, so a refused one has to
    // be destroyed again. If both are missing, the message names Weapon.
    if (weapon == nullptr || body == nullptr) {
        GetScene().Destroy(projectile);
        RefuseLaunch(data.name, "its projectile template \"" + info->Prefab->GetName() +
                                    "\" has no " + (weapon == nullptr ? "Weapon" : "Rigidbody") +
                                    " on its root object");
        return;
    }
    // Must come before the push below, which takes its direction from the projectile's forward
    // axis.
    projectile.GetTransform().LookAt(aim);

    weapon->Explosion = info->Explosion;
    const System::Saves* saves = _saves.Get();
    const bool firstTutorial = saves != nullptr && saves->IsFirstLevelOne();
    weapon->Radius = firstTutorial ? kTutorialRadius : info->Radius;
    // configs needs no second check: info can only be set if configs was there.
    const int level = configs->GetWeaponLevel(info->Name);
    weapon->Tier = level;
    // In the first tutorial the radius is 100 at every level, but only level 1 gets the fixed
    // damage of 25; level 2 there deals its configured damage. In the second, only level 3 is
    // changed, to radius 100 and damage 50.
    if (firstTutorial && level == 1) {
        weapon->Damage = kFirstTutorialDamage;
    } else if (saves != nullptr && saves->IsFirstLevelTwo() && level == 3) {
        weapon->Radius = kTutorialRadius;
        weapon->Damage = kSecondTutorialDamage;
    } else {
        weapon->Damage = info->Damage;
    }

    // Given as a change of velocity, so projectiles of different mass leave at the same speed.
    body->AddForce(projectile.GetTransform().GetForward() * kLaunchSpeed,
                   Engine::ForceMode::VelocityChange);
}

}  // namespace Project::Scripts::Weapon
