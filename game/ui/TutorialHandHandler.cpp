/*
 * Plays the press and release of the tutorial hand by tweening two objects between a remembered
 * rest scale and a pressed one. Awake has to run first, since both clicks build their targets from
 * the scales it reads.
 */
#include "game/ui/TutorialHandHandler.h"

#include "engine/core/Transform.h"
#include "game/ui/UiPlacement.h"

namespace Project::Scripts::UI {
namespace {

glm::vec2 FlatScaleOf(const Engine::Handle<Engine::GameObject>& object, glm::vec2 otherwise) {
    if (const Engine::GameObject* o = object.Get()) {
        return glm::vec2(o->GetTransform().GetLocalScale());
    }
    return otherwise;
}

void ScaleTo(const Engine::Handle<Engine::GameObject>& object, glm::vec2 scale) {
    if (Engine::GameObject* o = object.Get()) {
        UiPlacement::ScaleTo(*o, scale, TutorialHandHandler::kClickSeconds);
    }
}

}  // namespace

void TutorialHandHandler::Awake() {
    startRing = FlatScaleOf(ring, startRing);
    startHand = FlatScaleOf(hand, startHand);
}

void TutorialHandHandler::ClickDown() {
    // Targets come from the rest scale, not the current one, so repeated presses do not compound:
    // a ring resting at 2 goes to 2.4 each time.
    ScaleTo(ring, startRing * kRingPressed);
    ScaleTo(hand, startHand * kHandPressed);
}

void TutorialHandHandler::ClickUp() {
    ScaleTo(ring, startRing);
    ScaleTo(hand, startHand);
}

}  // namespace Project::Scripts::UI
