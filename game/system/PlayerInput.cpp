#include "game/system/PlayerInput.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "framework/signal/SignalBus.h"
#include "framework/utils/UiHelper.h"
#include "game/camera/CameraMovement.h"
#include "game/general/OnFireData.h"
#include "game/system/Configs.h"
#include "game/system/OnFire.h"
#include "game/system/OnMerge.h"
#include "game/system/WeaponName.h"
#include "game/ui/GridCell.h"
#include "game/ui/OnSetClickImageData.h"

namespace Project::Scripts::System {
namespace {

using Template::Scripts::Utils::UiHelper;
using UI::WGrid::GridCell;

constexpr const char* kWeaponTag = "Weapon";
constexpr const char* kGridTag = "Grid";

}  // namespace

void PlayerInput::DeclareFields(Template::Scripts::DI::FieldList& fields) {
    InjectedMono::DeclareFields(fields);
    fields.Mark<Template::Scripts::DI::In>(weaponMerge);
}

void PlayerInput::OnSyncStart() {
    _signalBus->Sub(*this, &PlayerInput::OnEnableInput);
}

void PlayerInput::OnEnableInput(System::OnEnableInput obj) {
    // Enable wins when both flags are set; with neither set, nothing changes.
    if (obj.Enable) {
        disabled = false;
    } else if (obj.Disable) {
        disabled = true;
        // A weapon held when the input goes off would otherwise stay lifted for good.
        CancelDrag();
    }
}

void PlayerInput::Update() {
    if (disabled) {
        return;
    }
    if (GetServices().Get<Engine::InputState>().GetMouseButtonDown(0)) {
        Press();
    } else if (GetServices().Get<Engine::InputState>().GetMouseButtonUp(0) && gridCell) {
        Release();
    }
}

void PlayerInput::Press() {
    // A drag whose release went unseen (a press and its release in one frame count as a press
    // only) ends here, so that its weapon is never lost.
    CancelDrag();
    // Stored before the cell is tested; a free or unready cell is dropped again at the end, so
    // that Release never sees it.
    gridCell = GridWeapon();
    GridCell* cell = gridCell.Get();
    if (cell != nullptr && !cell->IsFree() && cell->IsReady()) {
        SetCameraControl(false);
        UI::OnSetClickImageData set;
        set.Set = true;
        set.Sprite = cell->GetWeapon();
        _signalBus->Fire(set);
        return;
    }
    gridCell.Reset();
}

void PlayerInput::Release() {
    GridCell* cell = gridCell.Get();
    if (GridCell* upCell = GridWeapon()) {
        if (upCell->IsReady()) {
            WeaponsMerging(Engine::Handle<GridCell>(upCell));
            return;
        }
        // The cell it came from, a filling cell or an empty one.
        cell->Reset();
        cell->SlideHomeFrom(GetServices().Get<Engine::InputState>().GetMousePosition());
    } else if (DetectGrid()) {
        cell->Reset();
        cell->SlideHomeFrom(GetServices().Get<Engine::InputState>().GetMousePosition());
    } else if (!_signalBus->HasReceivers<General::OnFireData>()) {
        // A throw that nothing launches would vanish: the weapon stays.
        Engine::Log::Error("PlayerInput: \"" + cell->GetName() +
                           "\" cannot be launched: the level has no launcher "
                           "(WeaponsController); it goes back to its cell");
        cell->Reset();
        cell->SlideHomeFrom(GetServices().Get<Engine::InputState>().GetMousePosition());
    } else {
        const std::string name = cell->GetName();
        _signalBus->Fire(
            General::OnFireData{GetServices().Get<Engine::InputState>().GetMousePosition(), name});
        _signalBus->Fire(OnFire{name});
        cell->Clear();
    }
    ClearDragImage();
    gridCell.Reset();
    SetCameraControl(true);
}

void PlayerInput::WeaponsMerging(Engine::Handle<GridCell> upCell) {
    GridCell* up = upCell.Get();
    GridCell* dragged = gridCell.Get();
    if (up == nullptr || dragged == nullptr || up->GetName() == kNoWeapon) {
        return;
    }
    if (up->GetName() == dragged->GetName() && up != dragged) {
        const std::string merged =
            weaponMerge ? weaponMerge->GetMergeData(up->GetName()) : up->GetName();
        dragged->Clear();
        gridCell.Reset();
        up->Clear();
        ClearDragImage();
        up->SetWeapon(merged, false);
        up->Punch();
        _signalBus->Fire(OnMerge{merged});
    } else {
        dragged->Reset();
        dragged->SlideHomeFrom(GetServices().Get<Engine::InputState>().GetMousePosition());
        ClearDragImage();
        gridCell.Reset();
    }
    SetCameraControl(true);
}

void PlayerInput::CancelDrag() {
    GridCell* cell = gridCell.Get();
    if (cell == nullptr) {
        return;
    }
    cell->Reset();
    ClearDragImage();
    gridCell.Reset();
    SetCameraControl(true);
}

void PlayerInput::ClearDragImage() {
    UI::OnSetClickImageData clear;
    clear.Clear = true;
    _signalBus->Fire(clear);
}

void PlayerInput::SetCameraControl(bool on) const {
    if (CameraMovement* camera = cameraMove.Get()) {
        camera->controlActivated = on;
    }
}

GridCell* PlayerInput::GridWeapon() const {
    for (const auto& hit : UiHelper::RaycastMouse(GetScene())) {
        if (hit.tag == kWeaponTag) {
            const Engine::GameObject* object = hit.gameObject.Get();
            return object != nullptr ? object->GetComponent<GridCell>() : nullptr;
        }
    }
    return nullptr;
}

bool PlayerInput::DetectGrid() const {
    for (const auto& hit : UiHelper::RaycastMouse(GetScene())) {
        if (hit.tag == kGridTag) {
            return true;
        }
    }
    return false;
}

}  // namespace Project::Scripts::System
