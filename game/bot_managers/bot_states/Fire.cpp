/*
 * Halts the bot and brings out its weapon on entry, keeps it facing the main camera while it
 * shoots at intervals, and puts the weapon away on exit.
 */
#include "game/bot_managers/bot_states/Fire.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "framework/runtime_utils/WaitSystem.h"
#include "game/weapon/AKWeapon.h"

namespace Project::Scripts::BotManagers::BotStates {

void Fire::Enter() {
    SetPartActive(Weapon.Get(), true);
    Agent->isStopped = true;
    SetAnimation(AnimationState::Fire);
    WaitSystem->WaitRoutine(1.0f, this, [this] { SetAnimation(AnimationState::Fire); });
    camera = Engine::Camera::GetMain(GetScene());
}

void Fire::StateUpdate() {
    if (const Engine::Camera* view = camera.Get()) {
        const glm::vec3 d = view->GetTransform().GetPosition() - GetTransform().GetPosition();
        // The height difference is dropped, so the heading stays level however high the camera is.
        TurnTowards(glm::vec3(d.x, 0.0f, d.z), kHeadingOffsetDegrees, false);
    }
    // The reset discards any excess, so gaps are whole frames: at 0.08 s a frame, shots come three
    // updates, or 0.24 s, apart.
    if (fireTime > kShotInterval) {
        if (AKWeapon* gun = Weapon.Get()) {
            gun->Fire();
        }
        fireTime = 0.0f;
    }
    fireTime += GetServices().GetClock().GetDeltaTime();
}

void Fire::StateExit() {
    SetPartActive(Weapon.Get(), false);
}

}  // namespace Project::Scripts::BotManagers::BotStates
