#include "game/ui/UiRegistration.h"

#include "engine/registry/ComponentRegistry.h"
#include "game/ui/BackUiColor.h"
#include "game/ui/ClickDataImage.h"
#include "game/ui/GameUi.h"
#include "game/ui/GridCell.h"
#include "game/ui/HandCursor.h"
#include "game/ui/Tutorial.h"
#include "game/ui/TutorialHandHandler.h"

namespace Project::Scripts::UI {

void RegisterUiComponents(Engine::ComponentRegistry& registry) {
    using WGrid::GridCell;
    registry.Register<GridCell>("GridCell")
        .Field("fRect", &GridCell::fRect)
        .Field("bGSprite", &GridCell::bGSprite)
        .Field("fSprite", &GridCell::fSprite)
        .Field("level", &GridCell::level);
    registry.Register<GameUi>("GameUi")
        .Field("view", &GameUi::view)
        .Field("gridCells", &GameUi::_gridCells);
    registry.Register<ClickDataImage>("ClickDataImage")
        .Field("rectTr", &ClickDataImage::rectTr)
        .Field("img", &ClickDataImage::img)
        .Field("clickDrag", &ClickDataImage::clickDrag);
    registry.Register<BackUiColor>("BackUiColor");
    registry.Register<Tutorial>("Tutorial").Field("hand", &Tutorial::hand);
    registry.Register<TutorialHandHandler>("TutorialHandHandler")
        .Field("ring", &TutorialHandHandler::ring)
        .Field("hand", &TutorialHandHandler::hand);
    registry.Register<HandCursor>("HandCursor")
        .Field("handCursor", &HandCursor::handCursor)
        .Field("ring", &HandCursor::ring);
}

}  // namespace Project::Scripts::UI
