// The level UI as the game's data makes it, in every level: every cell of the level's grid catches
// the finger, even empty, the cells it does not use are hidden, the panel between cells counts as
// the grid, and the dragged picture never hides what lies under the finger.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/data/DataLoader.h"
#include "engine/input/Input.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRaycast.h"
#include "framework/levels/SceneProgression.h"
#include "framework/ui/FinishLevelHandler.h"
#include "framework/ui/FinishView.h"
#include "game/GameRegistration.h"
#include "game/system/PlayerInput.h"
#include "game/ui/ClickDataImage.h"
#include "game/ui/GameUi.h"
#include "game/ui/GridCell.h"
#include "game/ui/Tutorial.h"
#include "game/ui/TutorialHandHandler.h"

namespace {

using Project::Scripts::UI::WGrid::GridCell;

// Each test body runs once per level name, on a fresh runtime whose constructor has already loaded
// that level and run one frame. The bodies only read the scene, so a failure points at the level's
// data or at what the first frame made of it.
class LevelUiTest : public ::testing::TestWithParam<const char*> {
protected:
    LevelUiTest() {
        // The loader below is handed these same services, so the game is registered with them
        // before it is built.
        Project::Scripts::RegisterGame(runtime.GetServices());
        runtime.GetServices().Get<Engine::PreferenceStore>().Close();
        // A level past the tutorials, so that the panel uses every cell of the data.
        runtime.GetServices().Get<Engine::PreferenceStore>().SetInt(
            Template::Scripts::Levels::SceneProgression::TotalFinishedScenesKey, 3);
        // Set before the scene opens, so that the screen points the tests compute belong to a 1080
        // by 1920 portrait layout from the first frame.
        runtime.GetServices().GetScreen().SetSize(1080, 1920);
        runtime.AddSubsystem<Engine::Input>();
        auto entry = Engine::DataLoader(WALLSMASH_SOURCE_DIR "/assets", runtime.GetServices())
                         .LoadScene(GetParam());
        EXPECT_TRUE(entry.IsOk());
        // The list holds just the level under test, which is why index 0 opens it whatever its
        // name is.
        runtime.SetBuildList({*entry.value});
        runtime.OpenScene(0);
        // The tests look at the scene after this frame: by then the cells the level does not use
        // must be hidden.
        runtime.Step(1.0f / 60.0f);
    }
    ~LevelUiTest() override { runtime.GetServices().Get<Engine::PreferenceStore>().Close(); }

    // The object of the first hit with this tag at a screen point, or nullptr.
    const Engine::GameObject* FirstTagged(glm::vec2 at, const std::string& tag) const {
        // Hits with other tags are passed over, not treated as a block. At a cell's centre this
        // finds the cell for "Weapon" and, through the same point, the panel beneath for "Grid".
        for (const auto& hit : Engine::UiRaycast::RaycastAll(runtime.GetActiveScene(), at)) {
            if (hit.tag == tag) {
                return hit.gameObject.Get();
            }
        }
        return nullptr;
    }
    // The component's object must carry a RectTransform, since the result is used without a check.
    static glm::vec2 CenterOf(const Engine::Component& c) {
        return c.GetGameObject().GetComponent<Engine::RectTransform>()->GetScreenRect().GetCenter();
    }

    Engine::Runtime runtime;
};

}  // namespace

TEST_P(LevelUiTest, EveryCellOfThePanelCatchesTheFingerEvenWhenEmpty) {
    const auto panels = runtime.GetActiveScene().FindObjectsOfType<Project::Scripts::UI::GameUi>();
    ASSERT_EQ(panels.size(), 1u);
    // Two is the least that works here, because the end of the test measures the gap between the
    // first two cells.
    ASSERT_GE(panels[0]->_gridCells.size(), 2u);
    ASSERT_LE(panels[0]->_gridCells.size(), 8u);
    // The true also brings in inactive objects. Without it the hidden cells would be missing from
    // the list and never be checked.
    for (const GridCell* cell : runtime.GetActiveScene().FindObjectsOfType<GridCell>(true)) {
        const bool used = std::any_of(panels[0]->_gridCells.begin(), panels[0]->_gridCells.end(),
                                      [&](const auto& h) { return h.Get() == cell; });
        // This holds in both directions: a listed cell that is hidden fails just as an unlisted
        // cell that shows.
        EXPECT_EQ(cell->GetGameObject().IsActiveInHierarchy(), used)
            << cell->GetGameObject().GetName() << ": a cell the level does not use is hidden";
    }
    for (const auto& handle : panels[0]->_gridCells) {
        const GridCell* cell = handle.Get();
        ASSERT_NE(cell, nullptr);
        SCOPED_TRACE(cell->GetGameObject().GetName());
        EXPECT_TRUE(cell->IsFree());
        // The address is compared, not just the tag, so a neighbouring cell that reaches over this
        // centre would fail.
        EXPECT_EQ(FirstTagged(CenterOf(*cell), "Weapon"), &cell->GetGameObject());
        EXPECT_NE(FirstTagged(CenterOf(*cell), "Grid"), nullptr) << "cells lie on the grid";
    }
    // The midpoint of two neighbouring centres lies in the gap between the cells, where the finger
    // must meet the grid and no cell.
    const glm::vec2 between =
        (CenterOf(*panels[0]->_gridCells[0]) + CenterOf(*panels[0]->_gridCells[1])) * 0.5f;
    EXPECT_EQ(FirstTagged(between, "Weapon"), nullptr);
    EXPECT_NE(FirstTagged(between, "Grid"), nullptr);
}

TEST_P(LevelUiTest, TheDraggedPictureIsNoTargetOfTheFinger) {
    const auto images =
        runtime.GetActiveScene().FindObjectsOfType<Project::Scripts::UI::ClickDataImage>();
    ASSERT_EQ(images.size(), 1u);
    // Both the weapon's picture and the second image held in clickDrag travel with the finger, so
    // neither may take the hit meant for a cell.
    for (const auto* image : {images[0]->img.Get(), images[0]->clickDrag.Get()}) {
        ASSERT_NE(image, nullptr);
        EXPECT_FALSE(image->raycastTarget);
        EXPECT_FALSE(image->enabled) << "hidden until a weapon is picked up";
    }
}

TEST_P(LevelUiTest, ThePlayersInputHoldsTheCamera) {
    const auto inputs =
        runtime.GetActiveScene().FindObjectsOfType<Project::Scripts::System::PlayerInput>();
    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_TRUE(inputs[0]->cameraMove);
}

TEST_P(LevelUiTest, TheTutorialsHandWaitsHiddenOnThePanelOutOfTheFingersWay) {
    const auto tutorials =
        runtime.GetActiveScene().FindObjectsOfType<Project::Scripts::UI::Tutorial>();
    ASSERT_EQ(tutorials.size(), 1u);
    const Engine::GameObject* hand = tutorials[0]->hand.Get();
    ASSERT_NE(hand, nullptr);
    // The hand's own flag is read, so a hidden parent cannot make this pass.
    EXPECT_FALSE(hand->IsActiveSelf()) << "until the lesson starts";
    const auto* handler = hand->GetComponent<Project::Scripts::UI::TutorialHandHandler>();
    ASSERT_NE(handler, nullptr);
    EXPECT_TRUE(handler->ring);
    EXPECT_TRUE(handler->hand);
    // The hand is inactive at this point, so its images are found only with the true. The count of
    // two keeps the loop below from passing over an empty list.
    const auto images = hand->GetComponentsInChildren<Engine::Image>(true);
    EXPECT_EQ(images.size(), 2u);
    for (const Engine::Image* image : images) {
        EXPECT_FALSE(image->raycastTarget) << "the hand passes over the cells the player presses";
    }
}

TEST_P(LevelUiTest, TheFinishViewsWaitHiddenAndEachButtonLeadsOnThroughItsView) {
    using Template::Scripts::UI::WinLose::FinishLevelHandler;
    using Template::Scripts::UI::WinLose::FinishView;
    const auto handlers = runtime.GetActiveScene().FindObjectsOfType<FinishLevelHandler>();
    ASSERT_EQ(handlers.size(), 1u);
    struct Case {
        const FinishView* view;
        const char* action;
    };
    // The two rows pin each view to its own action: the success view goes on to the next level and
    // the fail view replays this one.
    for (const Case c : {Case{handlers[0]->_success.Get(), "FinishLevelHandler.OnPressNext"},
                         Case{handlers[0]->_fail.Get(), "FinishLevelHandler.OnPressReplay"}}) {
        ASSERT_NE(c.view, nullptr);
        SCOPED_TRACE(c.view->GetGameObject().GetName());
        ASSERT_NE(c.view->_view.Get(), nullptr);
        // The inner _view object is what waits hidden; the FinishView component itself sits on
        // another handle and is reached through the handler.
        EXPECT_FALSE(c.view->_view->IsActiveSelf());
        // The count is asserted before entry 0 is read, and it also rules out a second action on
        // the same press.
        ASSERT_EQ(c.view->_onPress.GetCount(), 1u);
        EXPECT_EQ(c.view->_onPress.GetEntries()[0].name, c.action);
        const auto buttons = c.view->_view->GetComponentsInChildren<Engine::Button>(true);
        ASSERT_EQ(buttons.size(), 1u);
        // The tap sounds first, then the view leads on (and may load the next scene).
        ASSERT_EQ(buttons[0]->onClick.GetCount(), 2u);
        EXPECT_EQ(buttons[0]->onClick.GetEntries()[0].name, "TapSound.Play");
        EXPECT_EQ(buttons[0]->onClick.GetEntries()[1].name, "FinishView.OnCollect");
    }
    // Two slots that name one and the same view would show the same panel for a win and a loss.
    EXPECT_NE(handlers[0]->_success, handlers[0]->_fail);
    EXPECT_TRUE(handlers[0]->_success->_earn) << "the success view shows what was earned";
    EXPECT_EQ(handlers[0]->_success->_earnText->text, "$0");
}

// Ten names by five tests give 50 cases. A level that is not named here is not covered by this
// suite.
INSTANTIATE_TEST_SUITE_P(Levels, LevelUiTest,
                         ::testing::Values("Level1", "Level2", "Level3", "Level4", "Level5",
                                           "Level6", "Level7", "Level8", "Level9", "Level10"));
