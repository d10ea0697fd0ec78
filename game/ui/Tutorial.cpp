/*
 * Teaches the first merge and launch with a moving hand. ShowTutorial starts a looping routine
 * that drags the hand from the first cell to the second; a merge signal replaces it with a loop
 * that drags from the second cell towards the wall bar, and a fire signal stops the hints and
 * stores the lesson as finished. Both loops move the same hand, so StopHints comes before either
 * one starts. Signals that arrive before ShowTutorial are ignored.
 */
#include "game/ui/Tutorial.h"

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "framework/signal/SignalBus.h"
#include "game/system/Configs.h"
#include "game/system/Saves.h"
#include "game/ui/GridCell.h"
#include "game/ui/TutorialHandHandler.h"
#include "game/ui/UiPlacement.h"
#include "game/utils/HBar.h"

namespace Project::Scripts::UI {

void Tutorial::DeclareFields(Template::Scripts::DI::FieldList& fields) {
    InjectedMono::DeclareFields(fields);
    fields.Mark<Template::Scripts::DI::In>(_configs);
    fields.Mark<Template::Scripts::DI::In>(_saves);
}

void Tutorial::OnSyncStart() {
    if (const Engine::GameObject* h = hand.Get()) {
        // Looked up once here, so ShowTutorial has to come later; before this it would find no
        // handler and report that.
        handHandler = h->GetComponent<TutorialHandHandler>();
    }
    _signalBus->Sub(*this, &Tutorial::OnMerge);
    _signalBus->Sub(*this, &Tutorial::OnFire);
}

void Tutorial::ShowTutorial(Engine::Handle<WGrid::GridCell> first,
                            Engine::Handle<WGrid::GridCell> second) {
    // Set ahead of the checks, so that a launch still stores the lesson as finished when there is
    // no hand to show.
    started = true;
    cell1 = first;
    cell2 = second;
    if (hand.IsNone()) {
        Complain("no hand to show the lesson with (field \"hand\" is not set)");
        return;
    }
    if (handHandler.IsNone()) {
        Complain("the hand \"" + hand->GetName() + "\" has no TutorialHandHandler");
        return;
    }
    // A second start would leave the first round running beside the new one.
    StopHints();
    mergeCoroutine = StartRoutine(ShowMerge());
}

void Tutorial::OnMerge(System::OnMerge) {
    if (!started) {
        return;
    }
    // A merge during the launch hint starts it afresh: the running round stops first, or the two
    // would fight over the hand for good.
    StopHints();
    HideHand();
    if (hand.IsNone() || handHandler.IsNone()) {
        return;
    }
    fireCoroutine = StartRoutine(ShowFire());
}

// Any launch after the start ends the lesson, even if no merge came before it.
void Tutorial::OnFire(System::OnFire) {
    if (!started) {
        return;
    }
    StopHints();
    HideHand();
    if (System::Saves* saves = _saves.Get()) {
        saves->FirstLevelOneFinished();
    } else {
        Complain("no Saves in the scene to store the finished lesson");
    }
}

Engine::Routine Tutorial::ShowMerge() {
    while (true) {
        // When the hand or the cell is gone the hint ends here instead of going round again.
        if (!ShowHandAt(cell1)) {
            co_return;
        }
        co_await Engine::WaitForSeconds{kPlaceSeconds};
        ClickDown();
        co_await Engine::WaitForSeconds{kPressSeconds};
        // If the second cell is gone or has no screen point, the hand presses on the spot and the
        // round keeps its timing.
        if (const WGrid::GridCell* target = cell2.Get()) {
            if (const auto point = UiPlacement::GetScreenPointOf(target->GetGameObject())) {
                MoveHandTo(*point, kMergeMoveSeconds);
            }
        }
        // The move runs on its own as a tween; waiting for the same time makes the release fall on
        // the hand's arrival.
        co_await Engine::WaitForSeconds{kMergeMoveSeconds};
        ClickUp();
        co_await Engine::WaitForSeconds{kMergeReleaseSeconds};
        // The next round shows the hand again at cell1 in this same frame.
        HideHand();
    }
}

Engine::Routine Tutorial::ShowFire() {
    // The bar's world position is read once for the whole hint; only its place on the screen is
    // worked out again later.
    const std::optional<glm::vec3> aim = FindAimingPoint();
    if (!aim) {
        Complain("no HBar (the wall bar) in the scene to aim the launch hint at");
        co_return;
    }
    while (true) {
        // Starts from the cell where the merge hint let go of its drag.
        if (!ShowHandAt(cell2)) {
            co_return;
        }
        co_await Engine::WaitForSeconds{kPlaceSeconds};
        ClickDown();
        co_await Engine::WaitForSeconds{kPressSeconds};
        // Seen anew each round, so that the hand follows the bar while the camera turns.
        if (const Engine::Camera* camera = Engine::Camera::GetMain(GetScene())) {
            // Only the x and y of this point are used for the hand. With no main camera the hand
            // presses and releases at the cell.
            const glm::vec3 point = camera->WorldToScreenPoint(*aim);
            MoveHandTo(glm::vec2(point), kFireMoveSeconds);
        }
        co_await Engine::WaitForSeconds{kFireMoveSeconds};
        ClickUp();
        co_await Engine::WaitForSeconds{kFireReleaseSeconds};
        HideHand();
    }
}

bool Tutorial::ShowHandAt(const Engine::Handle<WGrid::GridCell>& cell) {
    Engine::GameObject* h = hand.Get();
    const WGrid::GridCell* c = cell.Get();
    if (h == nullptr || c == nullptr) {
        return false;
    }
    // A move still running would pull the hand away from the cell it is about to be placed on.
    handMove.Kill();
    // Without a screen point the hand appears where it last stood, and the round still counts as
    // started.
    if (const auto point = UiPlacement::GetScreenPointOf(c->GetGameObject())) {
        UiPlacement::PlaceAt(*h, *point);
    }
    h->SetActive(true);
    return true;
}

void Tutorial::MoveHandTo(glm::vec2 screenPoint, float seconds) {
    if (Engine::GameObject* h = hand.Get()) {
        handMove = UiPlacement::MoveTo(*h, screenPoint, seconds);
    }
}

void Tutorial::HideHand() {
    if (Engine::GameObject* h = hand.Get()) {
        h->SetActive(false);
    }
}

void Tutorial::ClickDown() {
    if (TutorialHandHandler* handler = handHandler.Get()) {
        handler->ClickDown();
    }
}

void Tutorial::ClickUp() {
    if (TutorialHandHandler* handler = handHandler.Get()) {
        handler->ClickUp();
    }
}

// Ends the two routines but not a hand move under way, which the next ShowHandAt kills. Calling it
// with no hint running is part of normal use, as ShowTutorial does on its first start.
void Tutorial::StopHints() {
    mergeCoroutine.Stop();
    mergeCoroutine = {};
    fireCoroutine.Stop();
    fireCoroutine = {};
}

std::optional<glm::vec3> Tutorial::FindAimingPoint() const {
    if (const auto* bar = GetScene().FindObjectOfType<Utils::HBar>()) {
        return bar->GetTransform().GetPosition();
    }
    // ShowFire takes the empty result as its sign to report the absent bar and end before the hand
    // is shown.
    return std::nullopt;
}

void Tutorial::Complain(const std::string& what) const {
    Engine::Log::Error("Tutorial \"" + GetGameObject().GetName() + "\": " + what);
}

}  // namespace Project::Scripts::UI
