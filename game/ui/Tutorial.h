#pragma once

#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "framework/di/InjectedMono.h"
#include "game/system/OnFire.h"
#include "game/system/OnMerge.h"

namespace Project::Scripts::System {
class Configs;
class Saves;
}  // namespace Project::Scripts::System

namespace Project::Scripts::UI {

class TutorialHandHandler;
namespace WGrid {
class GridCell;
}

// The first level's hand hints on the game panel: how to merge two equal weapons, then how to
// launch the merged one at the wall; the lesson is stored on the first launch.
class Tutorial : public Template::Scripts::DI::InjectedMono {
public:
    // The merge hint: at cell1, pressed, dragged to cell2, let go, gone; 1.9 s a round.
    static constexpr float kPlaceSeconds = 0.3f;
    static constexpr float kPressSeconds = 0.3f;
    static constexpr float kMergeMoveSeconds = 1.0f;
    static constexpr float kMergeReleaseSeconds = 0.3f;
    // The launch hint: at cell2, pressed, dragged to the wall bar, let go, gone; 3 s a round.
    static constexpr float kFireMoveSeconds = 2.0f;
    static constexpr float kFireReleaseSeconds = 0.4f;

    // Set in the scene: the hand, which carries the TutorialHandHandler; hidden until the
    // tutorial starts.
    Engine::Handle<Engine::GameObject> hand;

    // Starts the merge hint from cell1 to cell2.
    void ShowTutorial(Engine::Handle<WGrid::GridCell> cell1, Engine::Handle<WGrid::GridCell> cell2);

    void OnMerge(System::OnMerge obj);
    void OnFire(System::OnFire obj);

    [[nodiscard]] bool IsStarted() const noexcept { return started; }

protected:
    void DeclareFields(Template::Scripts::DI::FieldList& fields) override;
    void OnSyncStart() override;

private:
    Engine::Routine ShowMerge();
    Engine::Routine ShowFire();
    // Puts the hand on the cell and shows it; false when there is no hand or no cell.
    bool ShowHandAt(const Engine::Handle<WGrid::GridCell>& cell);
    void MoveHandTo(glm::vec2 screenPoint, float seconds);
    void HideHand();
    void ClickDown();
    void ClickUp();
    void StopHints();
    // The wall bar's world position, where the launch hint aims.
    [[nodiscard]] std::optional<glm::vec3> FindAimingPoint() const;
    void Complain(const std::string& what) const;

    Engine::Handle<System::Configs> _configs;
    Engine::Handle<System::Saves> _saves;
    // True once the tutorial has been started; nothing sets it back.
    bool started = false;
    Engine::Handle<TutorialHandHandler> handHandler;
    Engine::RoutineHandle mergeCoroutine;
    Engine::RoutineHandle fireCoroutine;
    // The hand's slide of the round on screen; a new round stops it, so that the hand starts
    // where it is put.
    Engine::TweenHandle handMove;
    Engine::Handle<WGrid::GridCell> cell1;
    Engine::Handle<WGrid::GridCell> cell2;
};

}  // namespace Project::Scripts::UI
