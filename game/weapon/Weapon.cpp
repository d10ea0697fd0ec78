/*
 * Carries a projectile from its launch point to its removal, either out of reach in FixedUpdate or
 * through Blast after a contact with a ReparableObject. Blast works in a fixed order: spawn the
 * effect, gather the colliders in the sphere, damage their objects, tell the model, destroy the
 * projectile. The effect handle and the list of broken pieces must be filled before the model is
 * told, because it reads both from the weapon during that call.
 */
#include "game/weapon/Weapon.h"

#include "game/weapon/ProjectileModel.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/registry/CheckReport.h"
#include "extensions/ComponentExtensionMethods.h"
#include "framework/utils/HapticHandler.h"
#include "game/general/ReparableObject.h"
#include "game/sound/GameSounds.h"
#include "game/system/data/WeaponCreate.h"

namespace Project::Scripts::Weapon {
namespace {

using MUtils::ExtensionMethods::ComponentExtensionMethods;

constexpr float kExplosionLifetime = 5.0f;

}  // namespace

void Weapon::Start() {
    _launchedFrom = GetTransform().GetPosition();
}

void Weapon::FixedUpdate() {
    // Past the aim's reach nothing is left to strike: a throw into the sky or off the ground's
    // edge would otherwise fall for ever.
    if (glm::length(GetTransform().GetPosition() - _launchedFrom) > kReach) {
        GetScene().Destroy(GetGameObject());
    }
}

void Weapon::OnContactBegin(const Engine::Contact& contact) {
    const Engine::Component* collider = contact.collider.Get();
    // Contact with an object that has no ReparableObject sets nothing off, and the projectile
    // flies on.
    if (collider == nullptr ||
        !ComponentExtensionMethods::HasComponent<General::ReparableObject>(*collider)) {
        return;
    }
    Blast();
}

void Weapon::Blast() {
    Engine::Scene& scene = this->GetScene();
    const glm::vec3 position = GetTransform().GetPosition();
    if (Explosion) {
        Engine::GameObject& effect =
            scene.Instantiate(*Explosion, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        HapticHandler::Explosion(GetServices());
        Sound::GameSounds::PlayBlast(GetServices(), Tier);
        scene.Destroy(effect, kExplosionLifetime);
        _blastEffect = Engine::Handle<Engine::GameObject>(&effect);
    }
    // Handles, because a break may set off the end of the level and whatever that does.
    std::vector<Engine::Handle<Engine::Collider>> found;
    // Without a physics world the list stays empty: nothing is damaged, but the effect, the call
    // to the model and the removal still happen.
    if (auto* world = GetRuntime().GetSubsystem<Engine::PhysicsWorld>()) {
        for (Engine::Collider* collider : world->OverlapSphere(position, Radius)) {
            found.emplace_back(collider);
        }
    }
    for (const Engine::Handle<Engine::Collider>& handle : found) {
        Engine::Collider* collider = handle.Get();
        // Skips colliders that earlier breaks in this loop have removed, and the projectile's own,
        // which would otherwise be given a ReparableObject and damaged too.
        if (collider == nullptr || &collider->GetGameObject() == &GetGameObject()) {
            continue;
        }
        // Anything the blast reaches becomes a piece; under a wall it then breaks like one.
        Engine::GameObject& piece = collider->GetGameObject();
        // A piece counts as broken only if this damage switched it off. One that was already
        // inactive is left out, and so is a second collider of a piece just broken, so no piece is
        // listed twice.
        const bool whole = piece.IsActiveSelf();
        ComponentExtensionMethods::GetOrAddComponent<General::ReparableObject>(*collider).AddDamage(
            Damage);
        if (whole && !piece.IsActiveSelf()) {
            _brokenPieces.emplace_back(&piece);
        }
    }
    // The handle is empty for a projectile without a model, or once the model is gone; the blast
    // is then complete without it.
    if (ProjectileModel* model = _model.Get()) {
        model->OnBlast(*this);
    }
    // Spent: nothing of it is seen or touched again, and a long level must not pile them up.
    GetScene().Destroy(GetGameObject());
}

void Weapon::SetModel(ProjectileModel& model) {
    _model = Engine::Handle<ProjectileModel>(model);
}

void CheckProjectileTemplate(const Data::WeaponCreate& weapon, Engine::CheckReport& report) {
    if (!weapon.Prefab) {
        return;
    }
    static constexpr std::array<std::string_view, 3> kColliders = {"BoxCollider", "SphereCollider",
                                                                   "CapsuleCollider"};
    bool hasWeapon = false;
    bool hasBody = false;
    // Counted and not just noted, because two colliders are as much a problem as none.
    int colliders = 0;
    // Looks at the root's own components only; a collider on a child is not counted. The three
    // rules are reported separately, so one template can give several problems: a root with a body
    // and two box colliders but no Weapon gives two.
    for (const Engine::ComponentDescription& c : weapon.Prefab->GetRoot().components) {
        hasWeapon = hasWeapon || c.type == "Weapon";
        hasBody = hasBody || c.type == "Rigidbody";
        if (std::find(kColliders.begin(), kColliders.end(), c.type) != kColliders.end()) {
            ++colliders;
        }
    }
    const std::string where = "the projectile template \"" + weapon.Prefab->GetName() + "\"";
    if (!hasWeapon) {
        report.Problem("Prefab", where + " has no Weapon on its root object");
    }
    if (!hasBody) {
        report.Problem("Prefab", where + " has no Rigidbody on its root object");
    }
    if (colliders != 1) {
        report.Problem("Prefab", where + " needs exactly one collider on its root object, found " +
                                     std::to_string(colliders));
    }
}

}  // namespace Project::Scripts::Weapon
