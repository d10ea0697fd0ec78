#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "framework/di/InjectedMono.h"

namespace Project::Scripts {

// The gun a bot holds: once the player has lost, the bot shoots bullets at the camera with it.
class AKWeapon : public Template::Scripts::DI::InjectedMono {
public:
    static constexpr float kBulletSpeed = 150.0f;
    static constexpr float kBulletLifetime = 20.0f;

    // The muzzle: where bullets appear and which way they fly.
    Engine::Handle<Engine::GameObject> firePoint;
    // Carries a physics body.
    std::shared_ptr<const Engine::Template> bullet;

    // Shoots one bullet at the main camera.
    void Fire();
};

}  // namespace Project::Scripts
