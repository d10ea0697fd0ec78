/*
 * Takes a snapshot of the running scene as a PlayState, the form in which an automatic player sees
 * the game. Read starts from a fresh state and lets one helper after another fill its part: finish
 * button, weapon grid, weapon data and wall. What the scene lacks is skipped, leaving that part as
 * PlayState starts it. Only the scene value and the broken flag come from the reader itself and so
 * carry over between reads.
 */
#include "app/common/PlayStateReader.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/FinishView.h"
#include "framework/ui/StartMenu.h"
#include "game/bot_managers/BotController.h"
#include "game/general/Reparable.h"
#include "game/general/ReparableObject.h"
#include "game/system/Configs.h"
#include "game/system/WeaponName.h"
#include "game/system/data/Configs.h"
#include "game/system/data/WeaponCreate.h"
#include "game/system/data/WeaponsList.h"
#include "game/ui/GameUi.h"
#include "game/ui/GridCell.h"
#include "game/weapon/WeaponsController.h"

namespace Wallsmash {
namespace {

constexpr const char* kGridTag = "Grid";

PlayState::Area AreaOf(const Engine::RectTransform& rect) {
    const Engine::Rect r = rect.GetScreenRect();
    return {r.GetMin(), r.GetMax()};
}

// The first button shown in a finish view that is on screen.
std::optional<glm::vec2> FinishButton(const Engine::Scene& scene) {
    for (auto* view : scene.FindObjectsOfType<Template::Scripts::UI::WinLose::FinishView>()) {
        const Engine::GameObject* shown = view->_view.Get();
        // A finish view may exist in the scene without being shown, so the object it displays is
        // what gets tested.
        if (shown == nullptr || !shown->IsActiveInHierarchy()) {
            continue;
        }
        for (Engine::Button* button : shown->GetComponentsInChildren<Engine::Button>()) {
            auto* rect = button->GetGameObject().GetComponent<Engine::RectTransform>();
            // Buttons that cannot be pressed are passed over, and the search goes on to the next
            // button or view.
            if (button->interactable && rect != nullptr) {
                return rect->GetScreenRect().GetCenter();
            }
        }
    }
    return std::nullopt;
}

// Fills the cells and grid areas only while the panel's view is active; with the panel absent or
// hidden both lists stay empty.
void ReadGrid(const Engine::Scene& scene, PlayState& state) {
    using Project::Scripts::UI::GameUi;
    using Project::Scripts::UI::WGrid::GridCell;
    const GameUi* panel = scene.FindObjectOfType<GameUi>();
    const Engine::GameObject* view = panel != nullptr ? panel->view.Get() : nullptr;
    if (view == nullptr || !view->IsActiveInHierarchy()) {
        return;
    }
    for (const auto& handle : panel->_gridCells) {
        const GridCell* cell = handle.Get();
        const auto* rect =
            cell != nullptr ? cell->GetGameObject().GetComponent<Engine::RectTransform>() : nullptr;
        // Skipped cells leave no gap: if the third of four is hidden, the fourth lands at index 2.
        // An index in state.cells is therefore not an index in the panel's own list.
        if (rect == nullptr || !cell->GetGameObject().IsActiveInHierarchy()) {
            continue;
        }
        PlayState::Cell c;
        // An empty weapon name stands for a cell with nothing in it, whether the cell is free or
        // holds the kNoWeapon name.
        if (!cell->IsFree() && cell->GetName() != Project::Scripts::kNoWeapon) {
            c.weapon = cell->GetName();
        }
        // A cell without a weapon is never reported ready, whatever the cell itself says.
        c.ready = !c.weapon.empty() && cell->IsReady();
        c.centre = rect->GetScreenRect().GetCenter();
        state.cells.push_back(std::move(c));
    }
    // Areas are found by tag across the whole scene, not among the panel's children, but only
    // after the panel has been found active.
    for (auto* rect : scene.FindObjectsOfType<Engine::RectTransform>()) {
        if (rect->GetGameObject().CompareTag(kGridTag)) {
            state.gridAreas.push_back(AreaOf(*rect));
        }
    }
}

void ReadWeapons(const Engine::Scene& scene, PlayState& state) {
    const auto* configs = scene.FindObjectOfType<Project::Scripts::System::Configs>();
    // Read before the test of configList, so the destroy time is still filled in when the weapon
    // list is missing.
    if (configs != nullptr && configs->levelConfig) {
        state.destroyTime = configs->levelConfig->destroyTime;
    }
    if (configs == nullptr || !configs->configList) {
        return;
    }
    for (const auto& weapon : configs->configList->weaponsList) {
        // Empty entries are dropped, so weapons are to be matched by name and not by their
        // position in the list.
        if (weapon) {
            state.weapons.push_back({weapon->Name, weapon->Damage, weapon->Radius,
                                     configs->GetMergeData(weapon->Name)});
        }
    }
}

void ReadWall(const Engine::Scene& scene, PlayState& state) {
    for (const auto* wall : scene.FindObjectsOfType<Project::Scripts::General::Reparable>()) {
        // Counts every listed piece, including those gone or hidden, while state.pieces receives
        // only the active ones with a collider. Read compares the two numbers to tell whether the
        // wall is broken.
        state.wallPieces += static_cast<int>(wall->GetReparableObjects().size());
        for (const auto& handle : wall->GetReparableObjects()) {
            const auto* piece = handle.Get();
            if (piece == nullptr || !piece->GetGameObject().IsActiveInHierarchy()) {
                continue;
            }
            // Starts without a box so that the first collider sets it as it is; starting from a
            // zero box would stretch the result to the origin. Colliders spanning 1 to 2 and 3 to
            // 5 on an axis join to 1 to 5.
            std::optional<Engine::Bounds> box;
            for (const Engine::Collider* collider :
                 piece->GetGameObject().GetComponents<Engine::Collider>()) {
                const Engine::Bounds b = collider->GetBounds();
                box =
                    box ? Engine::Bounds{glm::min(box->min, b.min), glm::max(box->max, b.max)} : b;
            }
            if (box) {
                state.pieces.push_back({box->min, box->max, piece->curH});
            }
        }
    }
}

}  // namespace

PlayState PlayStateReader::Read(const Engine::Scene& scene) {
    PlayState state;
    state.scene = _scene;
    state.buildIndex = scene.GetBuildIndex();
    state.waitingForTap =
        scene.FindObjectOfType<Template::Scripts::UI::StartMenu::StartMenu>() != nullptr;
    state.finishButton = FinishButton(scene);
    ReadGrid(scene, state);
    ReadWeapons(scene, state);
    ReadWall(scene, state);
    // Must follow ReadWall, which fills both numbers. With 10 pieces listed and 8 standing the
    // flag turns true, and later reads here keep it true even if all 10 stand again.
    _broken = _broken || static_cast<int>(state.pieces.size()) < state.wallPieces;
    state.wallBroken = _broken;
    state.bots = static_cast<int>(
        scene.FindObjectsOfType<Project::Scripts::BotManagers::BotController>().size());
    // Without a main camera the view stays unset, so users of the state have to allow for that.
    if (const Engine::Camera* camera = Engine::Camera::GetMain(scene)) {
        const Engine::Transform& t = camera->GetTransform();
        // Position, rotation, field of view and screen size are kept together because all are
        // needed to map a point of the world to one on the screen.
        state.view =
            PlayState::View{t.GetPosition(),
                            t.GetRotation(),
                            camera->fieldOfView,
                            {static_cast<float>(scene.GetServices().GetScreen().GetWidth()),
                             static_cast<float>(scene.GetServices().GetScreen().GetHeight())}};
    }
    if (const auto* launcher =
            scene.FindObjectOfType<Project::Scripts::Weapon::WeaponsController>()) {
        state.launcher = launcher->GetTransform().GetPosition();
    }
    return state;
}

}  // namespace Wallsmash
