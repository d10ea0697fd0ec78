#include "game/weapon/ProjectileModel.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/visuals/MeshRenderer.h"
#include "game/camera/CameraShake.h"
#include "game/weapon/ChunkPool.h"
#include "game/weapon/Weapon.h"

namespace Project::Scripts::Weapon {
namespace {

constexpr int kTopTier = 11;
constexpr float kLaunchScale = 0.3f;
constexpr float kGrowShare = 0.4f;  // of the flight

Engine::GameObject* ParentObject(const Engine::Transform& t) {
    Engine::Transform* parent = t.GetParent();
    return parent != nullptr ? &parent->GetGameObject() : nullptr;
}

}  // namespace

glm::vec3 ProjectileModel::ArcPoint(glm::vec3 from, glm::vec3 to, float height,
                                    float progress) noexcept {
    const float s = std::clamp(progress, 0.0f, 1.0f);
    // Returned as it is, because from + (to - from) may miss the end by a rounding error.
    if (s >= 1.0f) {
        return to;
    }
    // The factor 4s(1 - s) is 0 at both ends and 1 at the middle: with height 1.2 and s = 0.25 it
    // is 0.75, a lift of 0.9.
    return from + (to - from) * s + glm::vec3(0.0f, height * 4.0f * s * (1.0f - s), 0.0f);
}

float ProjectileModel::ShakeStrength(int tier) noexcept {
    // Spreads the tiers evenly over 0..1: tier 6 gives 5 / 10 = 0.5 and so a shake of 0.65; tiers
    // outside 1 to 11 count as the nearest end.
    const float t = static_cast<float>(std::clamp(tier, 1, kTopTier) - 1) / (kTopTier - 1);
    return 0.3f + 0.7f * t;
}

void ProjectileModel::Awake() {
    // The projectile flies on unseen; this model is what is drawn of it.
    if (Engine::GameObject* projectile = ParentObject(GetTransform())) {
        if (auto* look = projectile->GetComponent<Engine::MeshRenderer>()) {
            look->enabled = false;
        }
        if (auto* weapon = projectile->GetComponent<Weapon>()) {
            weapon->SetModel(*this);
        }
    }
}

void ProjectileModel::OnBlast(const Weapon& weapon) {
    if (_struck) {
        return;
    }
    _struck = true;
    // Copied now, because the weapon destroys its own object right after this call.
    _target = weapon.GetTransform().GetPosition();
    Strike(weapon);
}

void ProjectileModel::Start() {
    Engine::GameObject* projectile = ParentObject(GetTransform());
    _weapon = projectile != nullptr ? projectile->GetComponent<Weapon>() : nullptr;
    _from = GetTransform().GetPosition();
    // The world scale, because without a parent the local scale that Update sets is the world
    // scale.
    _scale = GetTransform().GetLossyScale();
    _target = projectile != nullptr ? projectile->GetTransform().GetPosition() : _from;
    // Off the projectile, so that the model flies on after the projectile has left the game.
    GetTransform().SetParent(nullptr, true);
    _started = true;
}

void ProjectileModel::Update() {
    if (!_started || _arrived) {
        return;
    }
    _time += GetServices().GetClock().GetDeltaTime();
    if (!_struck) {
        const Weapon* weapon = _weapon.Get();
        if (weapon != nullptr && weapon->GetGameObject().IsActiveInHierarchy()) {
            _target = weapon->GetTransform().GetPosition();
        } else {
            // Gone without a blast (out of reach): the model ends where it was last seen.
            _struck = true;
        }
    }
    // A flight time of 0 counts as a finished flight, which also avoids dividing by zero.
    const float progress = flightTime > 0.0f ? _time / flightTime : 1.0f;
    Engine::Transform& t = GetTransform();
    const glm::vec3 before = t.GetPosition();
    const glm::vec3 now = ArcPoint(_from, _target, arcHeight, progress);
    t.SetPosition(now);
    // Small as it leaves the launcher, right under the camera, where at full size it would
    // cover the view; full size for the rest of the way.
    const float grown = std::clamp(progress / kGrowShare, 0.0f, 1.0f);
    // Eases from 0.3 to 1 of the full scale: at progress 0.2, grown is 0.5, the eased share is 0.5
    // and the factor 0.65.
    t.SetLocalScale(_scale *
                    (kLaunchScale + (1.0f - kLaunchScale) * grown * grown * (3.0f - 2.0f * grown)));
    // Without movement there is no direction to look in, so the last rotation stays.
    if (glm::length(now - before) > 1e-4f) {
        // Nose first along the arc.
        t.LookAt(now + (now - before));
        // LookAt has just replaced the rotation, so the roll is worked out from the whole time
        // flown; multiplied on the right, it turns about the model's own z axis.
        t.SetRotation(t.GetRotation() *
                      glm::angleAxis(glm::radians(spin * _time), glm::vec3(0.0f, 0.0f, 1.0f)));
    }
    // An early strike waits for the flight time; a late one finds the model already sitting on the
    // moving target.
    if (_struck && progress >= 1.0f) {
        Arrive();
    }
}

void ProjectileModel::Strike(const Weapon& weapon) {
    _blastEffect = weapon.GetBlastEffect();
    ShowBlastEffect(false);
    ChunkPool& pool = ChunkPool::For(GetScene());
    for (const Engine::Handle<Engine::GameObject>& piece : weapon.GetBrokenPieces()) {
        if (const Engine::GameObject* p = piece.Get()) {
            _standIns.push_back(pool.Hold(*p));
        }
    }
}

void ProjectileModel::Arrive() {
    _arrived = true;
    Engine::Scene& scene = GetScene();
    // Empty when nothing broke or there was no blast; the pool is then not asked for, and so not
    // made for nothing.
    if (!_standIns.empty()) {
        ChunkPool& pool = ChunkPool::For(scene);
        for (int standIn : _standIns) {
            pool.Burst(standIn, _target);
        }
        _standIns.clear();
    }
    ShowBlastEffect(true);
    if (impact) {
        Engine::GameObject& flash =
            scene.Instantiate(*impact, _target, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        scene.Destroy(flash, kImpactLifetime);
    }
    if (Engine::Camera* camera = Engine::Camera::GetMain(GetScene())) {
        CameraShake::Shake(*camera, ShakeStrength(tier));
    }
    for (Engine::MeshRenderer* look :
         GetGameObject().GetComponentsInChildren<Engine::MeshRenderer>()) {
        look->enabled = false;
    }
    for (Engine::ParticleEffect* trail :
         GetGameObject().GetComponentsInChildren<Engine::ParticleEffect>()) {
        trail->Stop();
    }
    // The object outlives its hidden meshes so that the stopped trail can fade; _arrived keeps
    // Update idle meanwhile.
    scene.Destroy(GetGameObject(), kLingerTime);
}

void ProjectileModel::ShowBlastEffect(bool shown) const {
    if (const Engine::GameObject* effect = _blastEffect.Get()) {
        for (Engine::ParticleEffect* particles :
             effect->GetComponentsInChildren<Engine::ParticleEffect>(true)) {
            particles->visible = shown;
        }
    }
}

}  // namespace Project::Scripts::Weapon
