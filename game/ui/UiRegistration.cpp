/*
 * Ties the UI component types to the names under which data refers to them and their fields, and
 * attaches a check to GameUi and to Tutorial. The checks take their component as const and only
 * write problems into the report, so one pass can list several faults of a panel.
 */
#include "game/ui/UiRegistration.h"

#include <algorithm>
#include <string>

#include "engine/registry/CheckReport.h"
#include "engine/registry/ComponentRegistry.h"
#include "game/ui/BackUiColor.h"
#include "game/ui/CellBurst.h"
#include "game/ui/ClickDataImage.h"
#include "game/ui/GameUi.h"
#include "game/ui/GridCell.h"
#include "game/ui/HandCursor.h"
#include "game/ui/Tutorial.h"
#include "game/ui/TutorialHandHandler.h"

namespace Project::Scripts::UI {
namespace {

// The supply fills the panel's cells in order; the first level's lesson fills the first two.
void CheckPanel(const GameUi& panel, Engine::CheckReport& report) {
    const auto& cells = panel._gridCells;
    if (cells.empty()) {
        report.Problem("gridCells", "a game panel needs at least one cell to supply weapons into");
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // An empty entry is reported as such and not compared, so two empty ones do not count as
        // duplicates. The search covers just the entries before this one: in A, B, A only the
        // third is reported, numbered from one.
        if (cells[i].IsNone()) {
            report.Problem("gridCells", "entry " + std::to_string(i + 1) + " names no GridCell");
        } else if (std::find(cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(i),
                             cells[i]) != cells.begin() + static_cast<std::ptrdiff_t>(i)) {
            report.Problem("gridCells", "entry " + std::to_string(i + 1) +
                                            " names a cell already listed; each cell holds one "
                                            "weapon");
        }
    }
    // Applies only when a Tutorial sits on the panel's own object. It counts entries, filled or
    // not, and an empty list on such a panel gets this problem as well as the first one.
    if (panel.GetGameObject().GetComponent<Tutorial>() != nullptr && cells.size() < 2) {
        report.Problem("gridCells",
                       "the first level's lesson on this panel merges two weapons: it needs at "
                       "least two cells");
    }
}

// The lesson shows its hints with the hand; without it the new player is shown nothing.
void CheckLesson(const Tutorial& lesson, Engine::CheckReport& report) {
    // The handler can be looked for only once the hand itself is found, so at most one of the two
    // problems is reported.
    const Engine::GameObject* hand = lesson.hand.Get();
    if (hand == nullptr) {
        report.Problem("hand", "the lesson needs the hand that shows it");
    } else if (hand->GetComponent<TutorialHandHandler>() == nullptr) {
        report.Problem("hand", "the hand \"" + hand->GetName() + "\" needs a TutorialHandHandler");
    }
}

}  // namespace

void RegisterUiComponents(Engine::ComponentRegistry& registry) {
    using WGrid::GridCell;
    registry.Register<GridCell>("GridCell")
        .Field("fRect", &GridCell::fRect)
        .Field("bGSprite", &GridCell::bGSprite)
        .Field("fSprite", &GridCell::fSprite)
        .Field("level", &GridCell::level);
    registry.Register<CellBurst>("CellBurst");
    // The data name is gridCells although the member is _gridCells; CheckPanel reports under the
    // data name, so the two strings must change together.
    registry.Register<GameUi>("GameUi")
        .Field("view", &GameUi::view)
        .Field("gridCells", &GameUi::_gridCells)
        .Check(CheckPanel);
    registry.Register<ClickDataImage>("ClickDataImage")
        .Field("rectTr", &ClickDataImage::rectTr)
        .Field("img", &ClickDataImage::img)
        .Field("clickDrag", &ClickDataImage::clickDrag);
    registry.Register<BackUiColor>("BackUiColor");
    registry.Register<Tutorial>("Tutorial").Field("hand", &Tutorial::hand).Check(CheckLesson);
    registry.Register<TutorialHandHandler>("TutorialHandHandler")
        .Field("ring", &TutorialHandHandler::ring)
        .Field("hand", &TutorialHandHandler::hand);
    registry.Register<HandCursor>("HandCursor")
        .Field("handCursor", &HandCursor::handCursor)
        .Field("ring", &HandCursor::ring);
}

}  // namespace Project::Scripts::UI
