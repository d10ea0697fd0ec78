/*
 * Drives the player's input with scripted presses, moves and releases over a weapon grid and
 * checks what each gesture does to the cells, the camera and the signals. A press on a ready cell
 * starts a drag and fires Set. The drag then ends in a merge, a launch or a return of the weapon
 * to its cell, and Clear is fired in each case. The order of the recorded events is part of what
 * is tested, since a launch comes before Clear and a merge after it.
 */
#include "game/system/PlayerInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/WeaponGridScene.h"

namespace {

using Project::Scripts::System::OnEnableInput;
using WeaponGrid::WeaponGridScene;

using Events = std::vector<std::string>;

// A level after the tap with two ready A in cells 1 and 2, a ready B in cell 3, a filling A in
// cell 4 and the rest empty; no supply runs, so that only the player changes the grid.
class PlayerInputTest : public WeaponGridScene {
protected:
    void SetUp() override {
        Build();
        // Past the camera's first second, after which it takes gestures on its own.
        Step(32);
        // Long enough that the filling cell stays filling through every test.
        level->weaponInterval = 60.0f;
        // Indices count from 0, so cells[0] is cell 1. The flag says whether the cell is still
        // filling: false makes the weapon ready at once.
        cells[0]->SetWeapon("A", false);
        cells[1]->SetWeapon("A", false);
        cells[2]->SetWeapon("B", false);
        cells[3]->SetWeapon("A", true);
    }

    // The picture must be visible too, so a cell whose weapon is being held does not pass.
    [[nodiscard]] bool Ready(int i, const std::string& name) const {
        return cells[i]->IsReady() && cells[i]->GetName() == name && pictures[i]->enabled;
    }
    // A free cell must also have given up its weapon's name, for which "None" stands in.
    [[nodiscard]] bool Empty(int i) const {
        return cells[i]->IsFree() && cells[i]->GetName() == "None";
    }
    [[nodiscard]] bool CameraFollowsGestures() const { return camera->controlActivated; }
};

}  // namespace

TEST_F(PlayerInputTest, TwoEqualWeaponsMergeIntoTheNextOneInTheCellUnderTheFinger) {
    Press(CellAt(0));
    // Picking up fires Set alone. The merge is decided only at the release.
    EXPECT_EQ(signals->events, Events{"Set"});
    EXPECT_EQ(signals->images.back().Sprite, a->Sprite);
    EXPECT_FALSE(CameraFollowsGestures()) << "the view stays while a weapon is held";
    EXPECT_FALSE(pictures[0]->enabled) << "the weapon leaves its cell";
    MoveTo(CellAt(1));
    Release(CellAt(1));

    // The drag is cleared before the merge is announced, and no launch appears in between.
    EXPECT_EQ(signals->events, (Events{"Set", "Clear", "Merge B"}));
    EXPECT_TRUE(Empty(0));
    EXPECT_TRUE(Ready(1, "B")) << "the merged weapon is ready at once";
    // The badge shows the level in the chain, and B is the second of A, B, C.
    EXPECT_EQ(BadgeOf(1), "2");
    EXPECT_TRUE(CameraFollowsGestures());
}

TEST_F(PlayerInputTest, TheLastWeaponOfTheChainMergesIntoItself) {
    // Cells 5 and 6 start empty, so the weapons of the other cells take no part.
    cells[4]->SetWeapon("C", false);
    cells[5]->SetWeapon("C", false);
    Drag(CellAt(4), CellAt(5));
    EXPECT_EQ(signals->events, (Events{"Set", "Clear", "Merge C"}));
    EXPECT_TRUE(Empty(4));
    EXPECT_TRUE(Ready(5, "C"));
    EXPECT_EQ(BadgeOf(5), "3");
}

TEST_F(PlayerInputTest, ADropThatIsNoMergeAndNoLaunchPutsTheWeaponBack) {
    struct Case {
        const char* where;
        glm::vec2 at;
    };
    const Case cases[] = {
        {"another weapon", CellAt(2)},
        {"its own cell", CellAt(0)},
        {"a filling cell", CellAt(3)},
        {"an empty cell", CellAt(6)},
        {"the panel between cells", BetweenCells()},
    };
    // The cases share one grid, so each must leave it as it found it or the next starts wrong.
    // Only the events are cleared in between.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        signals->events.clear();
        Drag(CellAt(0), c.at);
        // Neither a Merge nor a Fire entry may appear: the drag just begins and ends.
        EXPECT_EQ(signals->events, (Events{"Set", "Clear"}));
        EXPECT_TRUE(Ready(0, "A"));
        EXPECT_EQ(BadgeOf(0), "1");
        EXPECT_TRUE(Ready(1, "A"));
        EXPECT_TRUE(Ready(2, "B"));
        EXPECT_FALSE(cells[3]->IsReady());
        EXPECT_TRUE(Empty(6));
        EXPECT_TRUE(CameraFollowsGestures());
    }
}

TEST_F(PlayerInputTest, ALetGoOutsideTheGridLaunchesTheWeaponAtThePointer) {
    const glm::vec2 target(700.0f, 1400.0f);
    Drag(CellAt(2), target);
    // The launch is fired while the weapon is still held, and Clear follows it.
    EXPECT_EQ(signals->events, (Events{"Set", "FireData B", "Fire B", "Clear"}));
    ASSERT_EQ(signals->launches.size(), 1u);
    // The launch carries the point of release in screen coordinates, unchanged.
    EXPECT_EQ(signals->launches[0].mouseScreenPos, target);
    EXPECT_TRUE(Empty(2));
    EXPECT_TRUE(CameraFollowsGestures());
}

TEST_F(PlayerInputTest, ALetGoOutsideTheGridWithNoLauncherSaysSoAndKeepsTheWeapon) {
    // The log of signals is the only receiver of launches here.
    scene.Destroy(signals->GetGameObject());
    // The step lets the destruction take effect before the drag. From here on signals must not be
    // used, so the test reads the engine's log and the cells instead.
    Step();
    Drag(CellAt(2), glm::vec2(700.0f, 1400.0f));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "PlayerInput: \"B\" cannot be launched: the level has no launcher "
                             "(WeaponsController); it goes back to its cell"));
    EXPECT_TRUE(Ready(2, "B"));
    EXPECT_TRUE(CameraFollowsGestures());
}

TEST_F(PlayerInputTest, APressOnAFillingOrEmptyCellStartsNothing) {
    // Both camera states are tried, because a press that starts nothing must neither switch the
    // gestures off nor switch them on.
    for (bool control : {false, true}) {
        camera->controlActivated = control;
        for (int cell : {3, 6}) {
            SCOPED_TRACE(cell);
            Drag(CellAt(cell), {700.0f, 1400.0f});
            EXPECT_EQ(signals->events, Events{});
            EXPECT_EQ(CameraFollowsGestures(), control) << "the camera is left as it was";
        }
    }
    // The filling cell keeps its weapon and the empty one stays empty.
    EXPECT_FALSE(cells[3]->IsFree());
    EXPECT_TRUE(Empty(6));
}

TEST_F(PlayerInputTest, SwitchedOffInputIgnoresPressesAndReleasesUntilSwitchedOn) {
    // The first flag switches the input on and the second switches it off.
    sender->Fire(OnEnableInput{false, true});
    Drag(CellAt(0), CellAt(1));
    Drag(CellAt(2), {700.0f, 1400.0f});
    EXPECT_EQ(signals->events, Events{});
    EXPECT_TRUE(Ready(0, "A"));
    EXPECT_TRUE(Ready(2, "B"));

    sender->Fire(OnEnableInput{});
    Drag(CellAt(0), CellAt(1));
    EXPECT_EQ(signals->events, Events{}) << "a record with neither flag changes nothing";

    // With both flags set the input comes back on, and the drag that was ignored twice now merges.
    sender->Fire(OnEnableInput{true, true});
    Drag(CellAt(0), CellAt(1));
    EXPECT_EQ(signals->events, (Events{"Set", "Clear", "Merge B"})) << "Enable wins";
}

TEST_F(PlayerInputTest, AReleaseWithoutADragDoesNothing) {
    Release(CellAt(0));
    Release({700.0f, 1400.0f});
    EXPECT_EQ(signals->events, Events{});
}

TEST_F(PlayerInputTest, APressAndReleaseInOneFrameAreAPressAndTheNextPressPutsTheWeaponBack) {
    // Both events reach the input in the same frame. The press counts and the release is passed
    // over, so the drag stays open with no finger down.
    script.PointerDown(CellAt(0));
    script.PointerUp(CellAt(0));
    Step();
    EXPECT_EQ(signals->events, Events{"Set"});
    EXPECT_FALSE(CameraFollowsGestures());

    // The next press, wherever it lands, first ends the drag it finds under way.
    Drag(CellAt(2), CellAt(1));
    // The first pair is A, picked up and then returned by the new press. The second is B, picked
    // up by that same press and put back because cell 2 holds a different weapon.
    EXPECT_EQ(signals->events, (Events{"Set", "Clear", "Set", "Clear"}));
    EXPECT_TRUE(Ready(0, "A")) << "the weapon is back in its cell, not lost";
    EXPECT_TRUE(Ready(1, "A"));
    EXPECT_TRUE(Ready(2, "B"));
    EXPECT_TRUE(CameraFollowsGestures());

    script.PointerDown(CellAt(0));
    script.PointerUp(CellAt(0));
    Step();
    // This press lands outside the grid, where there is nothing to pick up, and still returns the
    // held weapon. It does not launch it.
    Press({700.0f, 1400.0f});
    EXPECT_EQ(signals->events.back(), "Clear");
    EXPECT_TRUE(Ready(0, "A"));
    EXPECT_TRUE(CameraFollowsGestures());
    EXPECT_TRUE(dragImage != nullptr && !dragImage->IsShowing());
}

TEST_F(PlayerInputTest, SwitchingTheInputOffDuringADragPutsTheWeaponBack) {
    Press(CellAt(0));
    MoveTo({700.0f, 1400.0f});
    sender->Fire(OnEnableInput{false, true});
    // The drag ends while the signal is being delivered, with no frame in between.
    EXPECT_EQ(signals->events, (Events{"Set", "Clear"}));
    EXPECT_TRUE(Ready(0, "A"));
    EXPECT_TRUE(CameraFollowsGestures());
    // One release comes while the input is off and another after it is on again. The drag is
    // already over, so neither finds a weapon to launch, even though the pointer is outside the
    // grid.
    Release({700.0f, 1400.0f});
    sender->Fire(OnEnableInput{true, false});
    Release({700.0f, 1400.0f});
    EXPECT_EQ(signals->events, (Events{"Set", "Clear"})) << "nothing is launched";
    EXPECT_TRUE(Ready(0, "A"));
}

TEST_F(PlayerInputTest, ThePickedUpPictureFollowsTheFingerAndVanishesAtTheMerge) {
    Press(CellAt(0));
    EXPECT_TRUE(dragPicture->enabled);
    EXPECT_EQ(dragPicture->picture, a->Sprite);
    // The picture is centred on the finger from the press on, before any move.
    EXPECT_EQ(CenterOf(*dragImage), CellAt(0));
    MoveTo({520.0f, 610.0f});
    EXPECT_EQ(CenterOf(*dragImage), glm::vec2(520.0f, 610.0f));
    MoveTo(CellAt(1));
    Release(CellAt(1));
    // The picture and its glow are separate sprites, and both must go.
    EXPECT_FALSE(dragPicture->enabled);
    EXPECT_FALSE(dragGlow->enabled);
}
