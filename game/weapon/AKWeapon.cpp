#include "game/weapon/AKWeapon.h"

#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"

namespace Project::Scripts {

void AKWeapon::Fire() {
    // The level checker reports a gun without muzzle or bullet; a shot without them is skipped.
    Engine::GameObject* muzzle = firePoint.Get();
    const Engine::Camera* camera = Engine::Camera::GetMain(GetScene());
    if (muzzle == nullptr || !bullet || camera == nullptr) {
        return;
    }
    Engine::Transform& point = muzzle->GetTransform();
    point.LookAt(camera->GetTransform().GetPosition());
    Engine::GameObject& shot =
        GetScene().Instantiate(*bullet, point.GetPosition(), point.GetRotation());
    if (auto* body = shot.GetComponent<Engine::Rigidbody>()) {
        body->AddForce(point.GetForward() * kBulletSpeed, Engine::ForceMode::VelocityChange);
    }
    GetScene().Destroy(shot, kBulletLifetime);
}

}  // namespace Project::Scripts
