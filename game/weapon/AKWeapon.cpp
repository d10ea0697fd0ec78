#include "game/weapon/AKWeapon.h"

#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"

namespace Project::Scripts {

void AKWeapon::Fire() {
    // The level checker reports a gun without muzzle or bullet; a shot without them is skipped.
    Engine::GameObject* muzzle = firePoint.Get();
    const Engine::Camera* camera = Engine::Camera::Main();
    if (muzzle == nullptr || !bullet || camera == nullptr) {
        return;
    }
    Engine::Transform& point = muzzle->transform();
    point.LookAt(camera->transform().position());
    Engine::GameObject& shot = scene().Instantiate(*bullet, point.position(), point.rotation());
    if (auto* body = shot.GetComponent<Engine::Rigidbody>()) {
        body->AddForce(point.forward() * kBulletSpeed, Engine::ForceMode::VelocityChange);
    }
    scene().Destroy(shot, kBulletLifetime);
}

}  // namespace Project::Scripts
