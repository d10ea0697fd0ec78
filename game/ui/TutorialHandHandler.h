#pragma once

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Project::Scripts::UI {

// The tutorial's hand pressing and letting go: the ring behind the finger swells while the hand
// shrinks a little, and both come back.
class TutorialHandHandler : public Engine::Behaviour {
public:
    static constexpr float kClickSeconds = 0.2f;
    static constexpr float kRingPressed = 1.2f;
    static constexpr float kHandPressed = 0.95f;

    // Set in the scene: the ring behind the finger and the hand's picture.
    Engine::Handle<Engine::GameObject> ring;
    Engine::Handle<Engine::GameObject> hand;

    void ClickDown();
    void ClickUp();

    void Awake() override;

private:
    // The x and y scales the two had when the handler was made.
    glm::vec2 startRing{1.0f};
    glm::vec2 startHand{1.0f};
};

}  // namespace Project::Scripts::UI
