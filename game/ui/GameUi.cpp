/*
 * Runs the weapon supply of the game panel, from the start signal to the finish signal. The flag
 * supplying links the two: OnStartAddWeapon raises it before starting the supply routine, and the
 * routine ends at its first check after the finish signal lowers it. In the first tutorial level
 * no routine runs; two cells are filled by hand and the Tutorial takes over.
 */
#include "game/ui/GameUi.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/signal/SignalBus.h"
#include "game/system/Configs.h"
#include "game/system/Saves.h"
#include "game/ui/GridCell.h"
#include "game/ui/Tutorial.h"

namespace Project::Scripts::UI {
namespace {

// The first tutorial level uses two cells, the second three.
constexpr std::size_t kFirstLevelCells = 2;
constexpr std::size_t kSecondLevelCells = 3;

// Drops the cells after the first count ones from the panel's list, so that the supply never
// reaches them: five cells with a count of 2 leave cells 0 and 1. A shorter list stays as it is.
void KeepFirst(std::vector<Engine::Handle<WGrid::GridCell>>& cells, std::size_t count) {
    if (cells.size() > count) {
        cells.resize(count);
    }
}

}  // namespace

void GameUi::DeclareFields(Template::Scripts::DI::FieldList& fields) {
    InjectedMono::DeclareFields(fields);
    fields.Mark<Template::Scripts::DI::In>(_configs);
    fields.Mark<Template::Scripts::DI::In>(_saves);
}

void GameUi::OnSyncStart() {
    const System::Saves* saves = _saves.Get();
    if (saves != nullptr && saves->IsFirstLevelOne()) {
        KeepFirst(_gridCells, kFirstLevelCells);
    }
    if (saves != nullptr && saves->IsFirstLevelTwo()) {
        KeepFirst(_gridCells, kSecondLevelCells);
    }
    _signalBus->Sub(*this, &GameUi::OnHideGameUi);
    _signalBus->Sub(*this, &GameUi::OnStartAddWeapon);
    _signalBus->Sub<General::OnFinishLevel>(
        Engine::Handle<Engine::Object>(this),
        [this](const General::OnFinishLevel&) { supplying = false; });
    // A cell starts out as not free, so without this Clear FirstFreeCell would find no place for a
    // weapon.
    for (const auto& cell : _gridCells) {
        if (WGrid::GridCell* c = cell.Get()) {
            c->Clear();
        }
    }
}

void GameUi::OnStartAddWeapon(Template::Scripts::UI::StartMenu::StartMenu::OnStartLevel) {
    supplying = true;
    // Without a Saves the level counts as an ordinary one and gets the timed supply.
    if (_saves == nullptr || !_saves->IsFirstLevelOne()) {
        StartRoutine(AddWeaponFromConfig());
        return;
    }
    StartMergeTutorial();
}

void GameUi::StartMergeTutorial() {
    const std::string& panel = GetGameObject().GetName();
    tutorial = GetGameObject().GetComponent<Tutorial>();
    const Data::WeaponCreate* weapon = WeaponToAdd();
    if (weapon == nullptr) {
        return;
    }
    // The cells are filled before the checks below, so a missing Tutorial costs the player the
    // hint but not the weapons. Passing false makes both weapons ready at once, without a fill-up.
    for (std::size_t i = 0; i < _gridCells.size() && i < kFirstLevelCells; ++i) {
        if (WGrid::GridCell* cell = _gridCells[i].Get()) {
            cell->SetWeapon(weapon->Name, false);
        }
    }
    if (_gridCells.size() < kFirstLevelCells) {
        Engine::Log::Error("GameUi \"" + panel + "\": the first level's merge lesson needs two " +
                           "cells, and the panel has " + std::to_string(_gridCells.size()));
        return;
    }
    if (tutorial == nullptr) {
        Engine::Log::Error("GameUi \"" + panel +
                           "\": no Tutorial on the panel's object to show the merge lesson");
        return;
    }
    tutorial->ShowTutorial(_gridCells[0], _gridCells[1]);
}

Engine::Routine GameUi::AddWeaponFromConfig() {
    // Checked once before the loop, which then uses the level's configuration and its weapon
    // without testing them.
    if (WeaponToAdd() == nullptr) {
        co_return;
    }
    // The routine holds the level's asset, and with it the weapon, across its waits.
    const std::shared_ptr<const Data::Configs> level = _configs->levelConfig;
    // The first weapon comes without a wait, then one per interval: at 0, 1 and 2 s for an
    // interval of 1. When no cell is free that turn is skipped, not saved up for later.
    while (supplying) {
        if (WGrid::GridCell* cell = FirstFreeCell()) {
            cell->SetWeapon(level->weaponToAdd->Name, true);
        }
        co_await Engine::WaitForSeconds{level->weaponInterval};
    }
}

const Data::WeaponCreate* GameUi::WeaponToAdd() const {
    const System::Configs* configs = _configs.Get();
    if (configs != nullptr && configs->levelConfig && configs->levelConfig->weaponToAdd) {
        return configs->levelConfig->weaponToAdd.get();
    }
    Engine::Log::Error("GameUi \"" + GetGameObject().GetName() +
                       "\": the level's configuration names no weapon to supply");
    return nullptr;
}

WGrid::GridCell* GameUi::FirstFreeCell() const {
    for (const auto& cell : _gridCells) {
        WGrid::GridCell* c = cell.Get();
        if (c != nullptr && c->IsFree()) {
            return c;
        }
    }
    return nullptr;
}

void GameUi::OnHideGameUi(General::OnFinishLevel) {
    if (Engine::GameObject* panel = view.Get()) {
        panel->SetActive(false);
        return;
    }
    Engine::Log::Error("GameUi \"" + GetGameObject().GetName() +
                       "\": no view to hide at the level's end");
}

}  // namespace Project::Scripts::UI
