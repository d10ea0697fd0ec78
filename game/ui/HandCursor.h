#pragma once

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"

namespace Project::Scripts::UI {

// A hand drawn at the pointer with a ring that spreads and fades at each tap, for recording the
// game; holding the space key hides the hand.
class HandCursor : public Engine::Behaviour {
public:
    static constexpr float kRingSeconds = 0.7f;
    static constexpr float kRingSpread = 3.0f;
    static constexpr float kRingEndAlpha = 0.1f;

    // Set in the scene: the object that follows the pointer, and the ring.
    Engine::Handle<Engine::GameObject> handCursor;
    Engine::Handle<Engine::Image> ring;

    // Starts the ring afresh at the hand.
    void Click();
    // Hides the ring at its start scale and full alpha.
    void ResetRing();

    void OnEnable() override;
    void Update() override;

private:
    // The ring's scale when the component was first enabled.
    glm::vec3 startRing{1.0f};
    bool _measured = false;
    Engine::TweenHandle scaleTw;
    Engine::TweenHandle fadeTw;
};

}  // namespace Project::Scripts::UI
