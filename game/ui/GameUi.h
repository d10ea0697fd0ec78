#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "framework/di/InjectedMono.h"
#include "framework/ui/StartMenu.h"
#include "game/general/OnFinishLevel.h"

namespace Project::Scripts::System {
class Configs;
class Saves;
}  // namespace Project::Scripts::System
namespace Project::Scripts::Data {
class WeaponCreate;
}

namespace Project::Scripts::UI {

class Tutorial;
namespace WGrid {
class GridCell;
}

// The game panel with the weapon grid: empties the cells when the level starts and, once the
// player has tapped to start, puts the level's weapon into the first free cell at every interval.
// The first tutorial level gets two equal weapons and the merge hint instead; the level's end hides
// the panel and stops the supply.
class GameUi : public Template::Scripts::DI::InjectedMono {
public:
    // Set in the scene: the panel's visible part, and the cells in supply order.
    Engine::Handle<Engine::GameObject> view;
    std::vector<Engine::Handle<WGrid::GridCell>> _gridCells;

    void OnStartAddWeapon(Template::Scripts::UI::StartMenu::StartMenu::OnStartLevel level);
    void OnHideGameUi(General::OnFinishLevel data);

    // From the start of play until the level ends; weapons are supplied only meanwhile.
    [[nodiscard]] bool IsSupplying() const noexcept { return supplying; }

protected:
    void DeclareFields(Template::Scripts::DI::FieldList& fields) override;
    void OnSyncStart() override;

private:
    Engine::Routine AddWeaponFromConfig();
    void StartMergeTutorial();
    [[nodiscard]] WGrid::GridCell* FirstFreeCell() const;
    // The level's weapon to supply; none, with an error line, when the level names none.
    [[nodiscard]] const Data::WeaponCreate* WeaponToAdd() const;

    Engine::Handle<System::Configs> _configs;
    Engine::Handle<System::Saves> _saves;
    bool supplying = false;
    Engine::Handle<Tutorial> tutorial;
};

}  // namespace Project::Scripts::UI
