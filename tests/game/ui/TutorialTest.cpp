// The first level's hand hints, in a level scene with the weapon grid, the player's input and the
// wall bar in the main camera's view: the merge hint from the first cell to the second, the launch
// hint from the second cell to the bar, and the lesson stored on the first launch.

#include "game/ui/Tutorial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "WeaponGridScene.h"
#include "game/ui/UiPlacement.h"

namespace {

using WeaponGrid::Options;
using WeaponGrid::WeaponGridScene;

// Adds to the grid scene the hint's clock and questions about the hand. A test calls BuildLesson,
// then TapToStart, and measures the hint's phases from the game time noted at its start.
class TutorialTest : public WeaponGridScene {
protected:
    static constexpr float kNear = 0.01f;  // pixels; the hand's place is computed in floats

    // The first level: eight cells in the scene, of which the lesson uses two.
    void BuildLesson(bool withWallBar = true) {
        // One finished scene selects the first tutorial level. Without the wall bar the scene has
        // no main camera either, so BarOnScreen must not be used then.
        Build({.cells = 8, .totalFinishedScenes = 1, .withWallBar = withWallBar});
    }

    // Game time since the scene's first frame.
    [[nodiscard]] double Now() const { return runtime.GetClock().gameTime; }
    // Runs frames until the game time reaches `time`.
    void StepTo(double time) {
        // Stops on the first frame at or after the time. With frames of 1/32 s, a wait of 0.55 s
        // takes 18 frames and ends at 0.5625 s. The small margin keeps a rounding error from
        // adding a frame, and a time already past runs none.
        while (Now() + 1e-9 < time) {
            Step();
        }
    }

    [[nodiscard]] bool HandShown() const { return hand->IsActiveInHierarchy(); }
    // The result is dereferenced unchecked, so the hand must have a place on the screen.
    [[nodiscard]] glm::vec2 HandAt() const {
        return *Project::Scripts::UI::UiPlacement::GetScreenPointOf(*hand);
    }
    // Computed anew on each call, so it follows the camera when a test moves it.
    [[nodiscard]] glm::vec2 BarOnScreen() const {
        return glm::vec2(mainCamera->WorldToScreenPoint(wallBar->GetTransform().GetPosition()));
    }
    // Each axis is compared alone, and a difference of exactly kNear is already too far.
    [[nodiscard]] static bool Near(glm::vec2 a, glm::vec2 b) {
        return std::abs(a.x - b.x) < kNear && std::abs(a.y - b.y) < kNear;
    }
    [[nodiscard]] static glm::vec3 ScaleOf(const Engine::GameObject* object) {
        return object->GetTransform().GetLocalScale();
    }
    // The whole text must match, so "Fire B" is not satisfied by "FireData B".
    [[nodiscard]] bool Fired(const std::string& event) const {
        return std::find(signals->events.begin(), signals->events.end(), event) !=
               signals->events.end();
    }
    // A key that was never written reads as 0 and counts as not stored.
    [[nodiscard]] bool LessonStored() const {
        return runtime.GetServices().Get<Engine::PreferenceStore>().GetInt(
                   Project::Scripts::System::Saves::FirstLevelOneKey, 0) == 1;
    }

    // The player's merge of the lesson, the first cell dropped on the second: four frames.
    void Merge() { Drag(CellAt(0), CellAt(1)); }
    // A weapon dragged out of the grid and let go high over the wall.
    void Launch(int cell) { Drag(CellAt(cell), kSky); }
};

}  // namespace

TEST_F(TutorialTest, TheHandIsHiddenUntilTheTapAndThenPressesOnTheFirstCell) {
    BuildLesson();
    // Twenty frames are 0.625 s, time enough for a hint that started by itself to show.
    Step(20);
    EXPECT_FALSE(HandShown());
    EXPECT_FALSE(tutorial->IsStarted());
    TapToStart();
    ASSERT_TRUE(tutorial->IsStarted());
    EXPECT_TRUE(HandShown()) << "in the frame of the tap";
    EXPECT_TRUE(Near(HandAt(), CellAt(0)));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(TutorialTest, TheMergeHintPressesDragsToTheSecondCellLetsGoAndStartsOver) {
    BuildLesson();
    TapToStart();
    const double start = Now();
    // Read before the press begins, so that the end of the round can be compared with the true
    // resting scales.
    const glm::vec3 ringAtRest = ScaleOf(handRing);
    const glm::vec3 handAtRest = ScaleOf(handPicture);

    StepTo(start + 0.25);
    EXPECT_TRUE(Near(HandAt(), CellAt(0))) << "resting on the first cell";
    EXPECT_EQ(ScaleOf(handRing), ringAtRest);

    // Half a second of rest is over here and the press is complete, so the scales are compared
    // exactly.
    StepTo(start + 0.55);
    EXPECT_TRUE(Near(HandAt(), CellAt(0)));
    EXPECT_EQ(ScaleOf(handRing), glm::vec3(1.2f, 1.2f, 1.0f)) << "the ring swells, keeping z";
    EXPECT_EQ(ScaleOf(handPicture), glm::vec3(0.95f, 0.95f, 1.0f));

    // Both distances are needed: far from one cell alone could still mean resting on the other.
    StepTo(start + 1.1);
    EXPECT_GT(glm::distance(HandAt(), CellAt(0)), 20.0f) << "on its way";
    EXPECT_GT(glm::distance(HandAt(), CellAt(1)), 20.0f);

    StepTo(start + 1.85);
    EXPECT_TRUE(HandShown());
    EXPECT_TRUE(Near(HandAt(), CellAt(1)));
    EXPECT_EQ(ScaleOf(handRing), ringAtRest) << "let go";
    EXPECT_EQ(ScaleOf(handPicture), handAtRest);

    StepTo(start + 1.95);
    EXPECT_TRUE(HandShown()) << "back at once for the next round";
    EXPECT_TRUE(Near(HandAt(), CellAt(0)));
    // Rounds are counted as 1.9 s long, so this is 1.85 s into the second one, the same phase as
    // the check before the restart.
    StepTo(start + 1.9 + 1.85);
    EXPECT_TRUE(Near(HandAt(), CellAt(1))) << "the second round goes the same way";
    EXPECT_FALSE(LessonStored());
}

struct MergeMoment {
    const char* when;
    double after;  // seconds into the merge hint
};

// The test library finds this overload by the argument's type and prints the words instead of the
// raw bytes of the struct.
void PrintTo(const MergeMoment& moment, std::ostream* out) {
    *out << moment.when;
}

// The base fixture takes no parameter, so the interface adds GetParam beside it.
class TutorialMergeTest : public TutorialTest, public ::testing::WithParamInterface<MergeMoment> {};

TEST_P(TutorialMergeTest, AMergeMovesTheHandToTheSecondCellInItsFrameWhereverItWas) {
    BuildLesson();
    TapToStart();
    StepTo(Now() + GetParam().after);
    // The drag itself lasts four frames while the hint runs on. From the half way moment, reached
    // at 1.125 s, the weapon is dropped at 1.25 s.
    Merge();
    EXPECT_TRUE(HandShown());
    EXPECT_TRUE(Near(HandAt(), CellAt(1)));
    Step(6);
    EXPECT_TRUE(Near(HandAt(), CellAt(1))) << "and it rests there before the launch hint";
    EXPECT_FALSE(LessonStored()) << "not before the launch";
}

INSTANTIATE_TEST_SUITE_P(OnItsPath, TutorialMergeTest,
                         ::testing::Values(MergeMoment{"resting on the first cell", 0.1},
                                           MergeMoment{"half way", 1.1},
                                           MergeMoment{"pressed on the second cell", 1.8}),
                         [](const auto& info) {
                             std::string name = info.param.when;
                             // Test names may not hold spaces, so "half way" becomes "halfway".
                             std::erase(name, ' ');
                             return name;
                         });

TEST_F(TutorialTest, TheLaunchHintDragsTheHandFromTheSecondCellToTheWallBar) {
    BuildLesson();
    TapToStart();
    Merge();
    const double merged = Now();
    StepTo(merged + 0.55);
    EXPECT_TRUE(Near(HandAt(), CellAt(1)));
    EXPECT_EQ(ScaleOf(handRing), glm::vec3(1.2f, 1.2f, 1.0f));
    StepTo(merged + 1.6);
    // Screen y grows upwards and the bar lies above the grid, so the hand must be below the bar
    // yet well over 50 pixels clear of the cell.
    EXPECT_LT(HandAt().y, BarOnScreen().y) << "on its way up";
    EXPECT_GT(HandAt().y, CellAt(1).y + 50.0f);
    StepTo(merged + 2.75);
    EXPECT_TRUE(Near(HandAt(), BarOnScreen()));
    StepTo(merged + 2.95);
    EXPECT_TRUE(Near(HandAt(), BarOnScreen())) << "let go over the bar";
    // This lands on frame 98, 3.0625 s after the merge, just past the start of the second round.
    StepTo(merged + 3.05);
    EXPECT_TRUE(Near(HandAt(), CellAt(1))) << "the next round after 3 s";
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(TutorialTest, EachRoundOfTheLaunchHintAimsAtTheBarWhereTheCameraNowSeesIt) {
    BuildLesson();
    TapToStart();
    Merge();
    const double merged = Now();
    StepTo(merged + 2.75);
    const glm::vec2 before = BarOnScreen();
    ASSERT_TRUE(Near(HandAt(), before));
    mainCamera->GetTransform().SetPosition({1.5f, 2.5f, -9.0f});
    // The bar must have moved far more than the tolerance of Near, or a hand still aiming at the
    // old point would pass.
    ASSERT_GT(glm::distance(BarOnScreen(), before), 50.0f);
    // One whole round of 3 s later, at the phase in which the hand has reached the bar.
    StepTo(merged + 3.0 + 2.75);
    EXPECT_TRUE(Near(HandAt(), BarOnScreen()));
}

TEST_F(TutorialTest, TheFirstLaunchHidesTheHandForGoodAndStoresTheLesson) {
    BuildLesson();
    TapToStart();
    Merge();
    StepTo(Now() + 1.5);
    EXPECT_FALSE(LessonStored());
    // The merge left the weapon in the second cell, so that is the one to launch.
    Launch(1);
    EXPECT_TRUE(Fired("Fire B"));
    EXPECT_FALSE(HandShown());
    EXPECT_TRUE(LessonStored());
    // Eight seconds cover more than two rounds of the launch hint, and each second is checked on
    // its own, so a hand that shows up briefly between is more likely to be caught.
    for (int second = 0; second < 8; ++second) {
        Step(32);
        EXPECT_FALSE(HandShown()) << "after " << second + 1 << " s";
    }
}

TEST_F(TutorialTest, ALaunchWithoutAMergeEndsTheLessonAtOnce) {
    BuildLesson();
    TapToStart();
    StepTo(Now() + 0.5);
    Launch(0);
    EXPECT_FALSE(HandShown());
    EXPECT_TRUE(LessonStored());
    // Four seconds outlast a round of either hint, 1.9 s and 3 s.
    Step(32 * 4);
    EXPECT_FALSE(HandShown()) << "neither hint comes back";
}

TEST_F(TutorialTest, AMergeTheOtherWayStillStartsTheLaunchHintFromTheSecondCell) {
    BuildLesson();
    TapToStart();
    // Dropping the second cell on the first leaves the result in the first and empties the second,
    // where the hint still begins.
    Drag(CellAt(1), CellAt(0));
    ASSERT_TRUE(Fired("Merge B"));
    EXPECT_TRUE(cells[1]->IsFree());
    EXPECT_TRUE(Near(HandAt(), CellAt(1))) << "from the cell that is now empty";
}

TEST_F(TutorialTest, ASecondMergeLeavesOneLaunchHintRunning) {
    BuildLesson();
    TapToStart();
    Merge();
    StepTo(Now() + 1.0);
    // The record is fired without a drag and no frame runs before the next check, so the hand must
    // be moved within the call itself.
    sender->Fire(Project::Scripts::System::OnMerge{"C"});
    const double again = Now();
    ASSERT_TRUE(Near(HandAt(), CellAt(1))) << "the hint starts over";
    // Two rounds of one hint: on the cell until the slide, on the bar at its end. A second hint
    // left running would put the hand back on the cell or slide it away at its own times.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        // The first hint began 1 s earlier. If it were still running, its round would restart at
        // about again + 2.0 and hold the hand on the cell at again + 2.75, when the bar is due.
        const double at = again + 3.0 * round;
        StepTo(at + 0.05);
        EXPECT_TRUE(Near(HandAt(), CellAt(1)));
        StepTo(at + 0.55);
        EXPECT_TRUE(Near(HandAt(), CellAt(1)));
        StepTo(at + 1.6);
        EXPECT_FALSE(Near(HandAt(), CellAt(1)));
        StepTo(at + 2.75);
        EXPECT_TRUE(Near(HandAt(), BarOnScreen()));
        StepTo(at + 2.95);
        EXPECT_TRUE(Near(HandAt(), BarOnScreen()));
    }
}

TEST_F(TutorialTest, MergesAndLaunchesOutsideTheLessonChangeNothing) {
    Build({.cells = 8, .totalFinishedScenes = 3, .withWallBar = true});
    TapToStart();
    // The records are sent directly, so the tutorial meets both signals of the lesson in a level
    // that has none.
    sender->Fire(Project::Scripts::System::OnMerge{"B"});
    sender->Fire(Project::Scripts::System::OnFire{"B"});
    Step(32);
    EXPECT_FALSE(tutorial->IsStarted());
    EXPECT_FALSE(HandShown());
    EXPECT_FALSE(LessonStored());
}

TEST_F(TutorialTest, WithoutAWallBarTheLaunchHintSaysSoAndTheLessonStillEnds) {
    BuildLesson(false);
    TapToStart();
    Merge();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no HBar"));
    EXPECT_FALSE(HandShown());
    Step(32 * 4);
    EXPECT_FALSE(HandShown());
    // The launch still has to store the lesson, although the hint before it could not be shown.
    Launch(1);
    EXPECT_TRUE(LessonStored());
}

TEST_F(TutorialTest, WithoutAHandTheLessonSaysSoAndStillEndsOnTheLaunch) {
    BuildLesson();
    // Cleared after the first frame and before the tap, so the missing hand is met when the lesson
    // starts.
    tutorial->hand = nullptr;
    TapToStart();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no hand"));
    Merge();
    Launch(1);
    EXPECT_TRUE(LessonStored());
}
