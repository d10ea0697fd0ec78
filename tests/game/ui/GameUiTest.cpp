/*
 * Checks how the panel supplies weapons to its cells from the tap that starts the level until its
 * end. Turns come at a fixed interval counted in frames, and each turn puts one filling weapon
 * into the first free cell. The first two levels are tutorials with rules of their own. The tests
 * step frame by frame and compare the whole grid as one string with a character per cell, so a
 * weapon too many or in the wrong place shows as well.
 */
#include "game/ui/GameUi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WeaponGridScene.h"

namespace {

using WeaponGrid::Options;
using WeaponGrid::WeaponGridScene;

class GameUiTest : public WeaponGridScene {
protected:
    // Each cell as the player sees it: "-" empty, "." never touched, "a" filling, "A" ready.
    [[nodiscard]] std::string Grid() const {
        std::string out;
        for (const auto* cell : cells) {
            const std::string& name = cell->GetName();
            if (name.empty()) {
                out += '.';
            } else if (name == "None") {
                out += '-';
            } else {
                // Only the first character is used, which suits one-letter capital names: a cell
                // with A that is not ready gives 'A' - 'A' + 'a', which is 'a'. A lifted weapon
                // would read the same as a filling one.
                const char letter = name[0];
                out += cell->IsReady() ? letter : static_cast<char>(letter - 'A' + 'a');
            }
        }
        return out;
    }
};

}  // namespace

TEST_F(GameUiTest, NothingIsSuppliedBeforeTheTapAndEveryCellStartsEmpty) {
    Build({.cells = 5});
    EXPECT_EQ(Grid(), "-----");
    // Three intervals without a tap, so a supply that started by itself would have had several
    // turns.
    Step(kIntervalFrames * 3);
    EXPECT_EQ(Grid(), "-----");
    EXPECT_FALSE(panel->IsSupplying());
}

TEST_F(GameUiTest, AfterTheTapAWeaponArrivesAtOnceAndAnotherEveryInterval) {
    Build({.cells = 5});
    TapToStart();
    EXPECT_TRUE(panel->IsSupplying());
    EXPECT_EQ(Grid(), "a----") << "the first weapon arrives with the tap";
    Step(kIntervalFrames - 1);
    EXPECT_EQ(Grid(), "a----");
    Step();
    EXPECT_EQ(Grid(), "Aa---") << "ready after one interval, as the second one arrives";
    Step(kIntervalFrames);
    EXPECT_EQ(Grid(), "AAa--");
    // Counted from the tap, turns fall on frames 0, 16, 32, 48 and 64, and the last weapon is
    // ready at 80. This step ends at 96, so all five are ready.
    Step(kIntervalFrames * 4);
    EXPECT_EQ(Grid(), "AAAAA");
}

TEST_F(GameUiTest, TheSupplyGoesToTheFirstFreeCellInListOrder) {
    Build({.cells = 3});
    // The cell in the middle is taken before the tap, so the second turn has to pass over it to
    // index 2.
    cells[1]->SetWeapon("B", false);
    TapToStart();
    EXPECT_EQ(Grid(), "aB-");
    Step(kIntervalFrames);
    EXPECT_EQ(Grid(), "ABa");
}

TEST_F(GameUiTest, AFullGridSkipsItsTurnsAndNeverMakesThemUp) {
    Build({.cells = 2});
    TapToStart();
    // Turns come every 16 frames: both cells are taken by the second, the next three find none
    // free.
    Step(kIntervalFrames * 4 + 4);
    EXPECT_EQ(Grid(), "AA");
    cells[0]->Clear();
    Step(4);
    EXPECT_EQ(Grid(), "-A") << "nothing comes between turns";
    // The tap is now 80 frames back, 68 + 4 + 8, which is the next multiple of 16. The freed cell
    // is filled on that turn and not when it became free.
    Step(8);
    EXPECT_EQ(Grid(), "aA");
    cells[0]->Clear();
    cells[1]->Clear();
    Step(kIntervalFrames);
    EXPECT_EQ(Grid(), "a-") << "one weapon a turn, none saved from the skipped turns";
}

TEST_F(GameUiTest, TheFirstTutorialLevelGivesTwoReadyWeaponsAndNothingMore) {
    Build({.cells = 8, .totalFinishedScenes = 1});
    EXPECT_EQ(Grid(), "--......") << "only the first two cells are used";
    EXPECT_FALSE(tutorial->IsStarted());
    TapToStart();
    EXPECT_EQ(Grid(), "AA......");
    EXPECT_TRUE(tutorial->IsStarted());
    // Frees a cell that a running supply would fill again within one interval.
    cells[0]->Clear();
    Step(kIntervalFrames * 3);
    EXPECT_EQ(Grid(), "-A......") << "no supply in the first level";
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(GameUiTest, TheSecondTutorialLevelSuppliesOnlyItsFirstThreeCells) {
    Build({.cells = 8, .totalFinishedScenes = 2});
    // Three names are None and five still blank: the panel empties just the cells it will use and
    // leaves the others alone.
    EXPECT_EQ(Grid(), "---.....");
    TapToStart();
    // The three cells are filled by frame 32 and ready by 48, so the turns up to 80 find no free
    // cell among them and must not go on to the fourth.
    Step(kIntervalFrames * 5);
    EXPECT_EQ(Grid(), "AAA.....");
    EXPECT_FALSE(tutorial->IsStarted());
}

TEST_F(GameUiTest, TheEndOfTheLevelHidesThePanelAndStopsTheSupply) {
    Build({.cells = 4});
    TapToStart();
    // Even the first stage of a loss, which is not yet final, ends the supply.
    sender->Fire(Project::Scripts::General::OnFinishLevel{false, false});
    EXPECT_FALSE(view->IsActiveSelf());
    EXPECT_FALSE(panel->IsSupplying());
    Step(kIntervalFrames * 3);
    // The first cell is left out because it already holds the weapon that came with the tap; only
    // the cells a later turn would fill are compared.
    EXPECT_EQ(Grid().substr(1), "---") << "the turns after the end supply nothing";
}

TEST_F(GameUiTest, AFirstLevelPanelWithOneCellSaysSoAndFillsWhatItHas) {
    Build({.cells = 1, .totalFinishedScenes = 1});
    TapToStart();
    // The missing cell is reported as an error and does not stop the tap: the one cell gets its
    // weapon, but the tutorial does not start.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "two cells"));
    EXPECT_EQ(Grid(), "A");
    EXPECT_FALSE(tutorial->IsStarted());
}

TEST_F(GameUiTest, AFirstLevelPanelWithoutATutorialSaysSoAndStillGivesTheWeapons) {
    Build({.cells = 3, .totalFinishedScenes = 1, .withTutorial = false});
    TapToStart();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no Tutorial"));
    EXPECT_EQ(Grid(), "AA.");
}

TEST_F(GameUiTest, APanelWithoutAViewSaysSoAtTheEndAndStillStopsTheSupply) {
    Build({.cells = 3, .withView = false});
    TapToStart();
    sender->Fire(Project::Scripts::General::OnFinishLevel{true, true});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no view"));
    Step(kIntervalFrames * 3);
    // The weapon given with the tap goes on filling and becomes ready, while the two free cells
    // show that no turn came after the end.
    EXPECT_EQ(Grid(), "A--");
}
