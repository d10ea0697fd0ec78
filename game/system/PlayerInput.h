#pragma once

#include "engine/core/Handle.h"
#include "framework/di/InjectedMono.h"
#include "game/system/OnEnableInput.h"

namespace Project::Scripts {
class CameraMovement;
}
namespace Project::Scripts::UI::WGrid {
class GridCell;
}

namespace Project::Scripts::System {

class Configs;

// The player's finger on the weapon grid: picks a ready weapon up, merges it onto a cell with the
// same weapon, puts it back, or launches it when it is let go outside the grid. The camera stops
// following gestures while a weapon is held.
class PlayerInput : public Template::Scripts::DI::InjectedMono {
public:
    // Set in the scene: the camera whose gesture control is switched off during a drag.
    Engine::Handle<CameraMovement> cameraMove;

    void OnEnableInput(System::OnEnableInput obj);
    void Update() override;

protected:
    void DeclareFields(Template::Scripts::DI::FieldList& fields) override;
    void OnSyncStart() override;

private:
    // The cell under the pointer, or none.
    [[nodiscard]] UI::WGrid::GridCell* GridWeapon() const;
    // Whether the pointer is over the grid's area.
    [[nodiscard]] bool DetectGrid() const;

    void Press();
    void Release();
    // The drop of the dragged weapon on the ready cell `upCell`.
    void WeaponsMerging(Engine::Handle<UI::WGrid::GridCell> upCell);
    // Ends a drag that no release ended: the weapon goes back to its cell.
    void CancelDrag();
    void ClearDragImage();
    void SetCameraControl(bool on) const;

    Engine::Handle<Configs> weaponMerge;
    bool disabled = false;
    Engine::Handle<UI::WGrid::GridCell> gridCell;
};

}  // namespace Project::Scripts::System
