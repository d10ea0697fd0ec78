#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "framework/di/InjectedMono.h"

namespace Project::Scripts::System {
class Configs;
class Saves;
}  // namespace Project::Scripts::System
namespace Project::Scripts::UI::WGrid {
class GridCell;
}

namespace Project::Scripts::UI {

// The first level's hand hints on the game panel: how to merge two equal weapons, then how to
// launch the merged one; the lesson is stored on the first launch.
class Tutorial : public Template::Scripts::DI::InjectedMono {
public:
    // Starts the merge hint from cell1 to cell2.
    void ShowTutorial(Engine::Handle<WGrid::GridCell> cell1, Engine::Handle<WGrid::GridCell> cell2);

    [[nodiscard]] bool IsStarted() const noexcept { return started; }

protected:
    void DeclareFields(Template::Scripts::DI::FieldList& fields) override;

private:
    Engine::Handle<System::Configs> _configs;
    Engine::Handle<System::Saves> _saves;
    // True once the tutorial has been started; nothing sets it back.
    bool started = false;
    Engine::Handle<WGrid::GridCell> cell1;
    Engine::Handle<WGrid::GridCell> cell2;
};

}  // namespace Project::Scripts::UI
