#pragma once

#include "engine/core/Handle.h"
#include "framework/di/InjectedMono.h"
#include "game/general/OnFireData.h"

namespace Project::Scripts::System {
class Configs;
class Saves;
}  // namespace Project::Scripts::System

namespace Project::Scripts::Weapon {

// The launcher: on each launch it creates the weapon's projectile at its own position, turns it
// toward the point of the scene under the finger, gives it its blast values and throws it.
class WeaponsController : public Template::Scripts::DI::InjectedMono {
public:
    static constexpr float kAimDistance = 1000.0f;
    static constexpr float kLaunchSpeed = 70.0f;
    // The first tutorial level's blast, and the second's for a weapon of level 3.
    static constexpr float kTutorialRadius = 100.0f;
    static constexpr float kFirstTutorialDamage = 25.0f;
    static constexpr float kSecondTutorialDamage = 50.0f;

    void Fire(General::OnFireData data);

protected:
    void DeclareFields(Template::Scripts::DI::FieldList& fields) override;
    void OnSyncStart() override;

private:
    Engine::Handle<System::Configs> weaponsList;
    Engine::Handle<System::Saves> _saves;
};

}  // namespace Project::Scripts::Weapon
