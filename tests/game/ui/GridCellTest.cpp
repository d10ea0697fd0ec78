/*
 * Drives grid cells through their whole life: empty, filling, ready, lifted and cleared. Each test
 * calls a cell's methods, steps frames where time matters, and reads the result both from the
 * cell's state and from the images the player sees. Ready and free are separate answers, and a
 * filling or lifted cell is neither. The scale, glow and slide effects run over later frames on
 * top of that state, and the last test checks the punch curve by itself.
 */
#include "game/ui/GridCell.h"

#include <gtest/gtest.h>

#include "WeaponGridScene.h"
#include "game/ui/CellBurst.h"
#include "game/ui/ScalePop.h"

namespace {

using WeaponGrid::GridCell;
using WeaponGrid::WeaponGridScene;

// What the player sees of a cell: which of its images are shown.
struct Look {
    bool frame;
    bool background;
    bool picture;
    bool badge;
};

class GridCellTest : public WeaponGridScene {
protected:
    void SetUp() override { Build(); }

    [[nodiscard]] Look LookOf(int i) const {
        // The order must match the fields of Look; all four are bools, so a swap would still
        // compile.
        return {frames[i]->enabled, backgrounds[i]->enabled, pictures[i]->enabled, BadgeShown(i)};
    }
    [[nodiscard]] float Fill(int i) const {
        // Each reading also checks that both images agree. It has to be EXPECT, since gtest's
        // ASSERT macros return without a value and so do not compile in a function that returns a
        // float.
        EXPECT_EQ(frames[i]->GetFillAmount(), pictures[i]->GetFillAmount())
            << "the frame and the picture fill together";
        return frames[i]->GetFillAmount();
    }
};

void ExpectLook(const Look& look, bool frame, bool background, bool picture, bool badge) {
    EXPECT_EQ(look.frame, frame);
    EXPECT_EQ(look.background, background);
    EXPECT_EQ(look.picture, picture);
    EXPECT_EQ(look.badge, badge);
}

}  // namespace

TEST_F(GridCellTest, AWeaponGivenDirectlyIsReadyWhenTheCallReturns) {
    cells[0]->SetWeapon("B", false);
    EXPECT_TRUE(cells[0]->IsReady());
    EXPECT_FALSE(cells[0]->IsFree());
    EXPECT_EQ(cells[0]->GetName(), "B");
    EXPECT_EQ(cells[0]->GetSprite(), b->Sprite);
    EXPECT_EQ(Fill(0), 1.0f);
    ExpectLook(LookOf(0), true, true, true, true);
    EXPECT_EQ(BadgeOf(0), "2");
    EXPECT_EQ(pictures[0]->picture, b->Sprite);
    EXPECT_EQ(backgrounds[0]->picture, b->BGSprite);
}

TEST_F(GridCellTest, PicturesAreShownAtTheirOwnSizeTimesOnePointFour) {
    cells[0]->SetWeapon("C", false);
    const auto picture = pictures[0]->GetRectTransform()->GetRect().GetSize();
    // For C this is 112 by 56, from a picture of 80 by 40; the factor applies to both axes, so the
    // shape is kept.
    EXPECT_FLOAT_EQ(picture.x, 80.0f * 1.4f);
    EXPECT_FLOAT_EQ(picture.y, 40.0f * 1.4f);
    const auto background = backgrounds[0]->GetRectTransform()->GetRect().GetSize();
    EXPECT_FLOAT_EQ(background.x, 140.0f);
    EXPECT_FLOAT_EQ(background.y, 140.0f);

    cells[0]->SetWeapon("C", false);
    // Scaling the current size instead of the picture's own would give 80 * 1.4 * 1.4 = 156.8
    // here.
    EXPECT_FLOAT_EQ(pictures[0]->GetRectTransform()->GetRect().GetSize().x, 80.0f * 1.4f)
        << "a second fill starts from the picture's size again";
}

TEST_F(GridCellTest, AWeaponWithoutAPictureLeavesTheImageItsSize) {
    b->Sprite = nullptr;
    const auto before = pictures[0]->GetRectTransform()->GetRect().GetSize();
    cells[0]->SetWeapon("B", false);
    // The second call would show a scaling that builds up on the image's current size.
    cells[0]->SetWeapon("B", false);
    EXPECT_EQ(pictures[0]->GetRectTransform()->GetRect().GetSize(), before);
    EXPECT_TRUE(cells[0]->IsReady());
}

TEST_F(GridCellTest, ASuppliedWeaponFillsUpLinearlyOverTheIntervalBeforeItIsReady) {
    cells[0]->SetWeapon("A", true);
    EXPECT_FALSE(cells[0]->IsReady());
    EXPECT_FALSE(cells[0]->IsFree());
    EXPECT_EQ(BadgeOf(0), "1");
    ExpectLook(LookOf(0), true, true, true, true);
    // The frame of the call counts as the first sixteenth.
    EXPECT_FLOAT_EQ(Fill(0), 1.0f / kIntervalFrames);
    // With 16 frames to the interval, the fill reads 2/16 after the first step and 16/16 after the
    // fifteenth. The cell is still not ready at that point: the fill looks full one frame before
    // the state changes, and the step after the loop makes it ready.
    for (int frame = 1; frame < kIntervalFrames; ++frame) {
        Step();
        EXPECT_FLOAT_EQ(Fill(0), static_cast<float>(frame + 1) / kIntervalFrames) << frame;
        EXPECT_FALSE(cells[0]->IsReady()) << frame;
    }
    Step();
    EXPECT_TRUE(cells[0]->IsReady()) << "ready once the summed frame times reach the interval";
    EXPECT_EQ(Fill(0), 1.0f);
}

TEST_F(GridCellTest, WithoutAPositiveIntervalASuppliedWeaponIsReadyAtOnceWithEmptyFills) {
    // Zero and negative both mean no wait. No fill-up runs, so the fills stay at 0 although the
    // cell is ready; IsReady cannot be deduced from the fill amount.
    for (float interval : {0.0f, -1.0f}) {
        level->weaponInterval = interval;
        cells[0]->SetWeapon("A", true);
        EXPECT_TRUE(cells[0]->IsReady()) << interval;
        EXPECT_EQ(Fill(0), 0.0f) << interval;
    }
}

TEST_F(GridCellTest, LiftingAWeaponHidesOnlyItsPictureAndPuttingItBackMakesItReady) {
    cells[0]->SetWeapon("A", false);
    // GetWeapon is more than a getter: it hides the picture and leaves the cell neither ready nor
    // free, with the name kept so that Reset can restore it.
    EXPECT_EQ(cells[0]->GetWeapon(), a->Sprite);
    ExpectLook(LookOf(0), true, true, false, true);
    EXPECT_FALSE(cells[0]->IsReady());
    EXPECT_FALSE(cells[0]->IsFree());
    EXPECT_EQ(cells[0]->GetName(), "A");

    cells[0]->Reset();
    ExpectLook(LookOf(0), true, true, true, true);
    EXPECT_TRUE(cells[0]->IsReady());
    EXPECT_EQ(cells[0]->GetName(), "A");
    EXPECT_EQ(Fill(0), 1.0f);
}

TEST_F(GridCellTest, ClearEmptiesTheCellWhateverItHeld) {
    struct Case {
        const char* held;
        void (*make)(GridCell&);
    };
    const Case cases[] = {
        {"ready", [](GridCell& c) { c.SetWeapon("B", false); }},
        {"filling", [](GridCell& c) { c.SetWeapon("B", true); }},
        {"lifted",
         [](GridCell& c) {
             // Only a weapon already in place can be lifted, so it is set directly first;
             // GetWeapon is called for its effect and its result dropped.
             c.SetWeapon("B", false);
             (void)c.GetWeapon();
         }},
        {"empty", [](GridCell& c) { c.Clear(); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.held);
        k.make(*cells[0]);
        // For the "empty" case this is a second Clear in a row, which must change nothing.
        cells[0]->Clear();
        EXPECT_EQ(cells[0]->GetName(), "None");
        EXPECT_EQ(cells[0]->GetSprite(), nullptr);
        EXPECT_TRUE(cells[0]->IsFree());
        EXPECT_FALSE(cells[0]->IsReady());
        ExpectLook(LookOf(0), false, false, false, false);
    }
}

TEST_F(GridCellTest, ClearingAFillingCellStopsItsFillUp) {
    cells[0]->SetWeapon("A", true);
    Step(3);
    cells[0]->Clear();
    // Twice the interval is ample time for a fill-up that was still running to finish and mark the
    // cell ready.
    Step(kIntervalFrames * 2);
    EXPECT_FALSE(cells[0]->IsReady()) << "an empty cell never turns ready";
    EXPECT_TRUE(cells[0]->IsFree());
}

TEST_F(GridCellTest, ANewWeaponRestartsTheFillUpOfTheOneBefore) {
    cells[0]->SetWeapon("A", true);
    Step(10);
    cells[0]->SetWeapon("B", true);
    EXPECT_FLOAT_EQ(Fill(0), 1.0f / kIntervalFrames);
    // By now 25 steps have passed since A was set, more than its fill-up needed, but only 15 since
    // B. A leftover fill-up would have made the cell ready already.
    Step(kIntervalFrames - 1);
    EXPECT_FALSE(cells[0]->IsReady()) << "the first fill-up no longer runs";
    Step();
    EXPECT_TRUE(cells[0]->IsReady());

    cells[1]->SetWeapon("A", true);
    Step(4);
    // A direct weapon must also end the fill-up of A, or the later frames would pull the fill back
    // below 1.
    cells[1]->SetWeapon("C", false);
    EXPECT_TRUE(cells[1]->IsReady());
    Step(kIntervalFrames);
    EXPECT_EQ(Fill(1), 1.0f);
    EXPECT_EQ(cells[1]->GetName(), "C");
}

TEST_F(GridCellTest, ANameTheConfigurationDoesNotKnowClearsTheCellWithAnErrorLine) {
    cells[0]->SetWeapon("A", false);
    // The cell holds A beforehand, which shows that an unknown name empties it and does not leave
    // the old weapon standing.
    cells[0]->SetWeapon("Z", false);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "\"Z\""));
    EXPECT_EQ(cells[0]->GetName(), "None");
    EXPECT_TRUE(cells[0]->IsFree());
    ExpectLook(LookOf(0), false, false, false, false);
    Step(kIntervalFrames);
    EXPECT_FALSE(cells[0]->IsReady());
}

TEST_F(GridCellTest, AWeaponArrivingPopsInAndAMergePunchesOutBothEndingAtScaleOne) {
    struct Case {
        const char* what;
        bool merge;
        float low;  // bounds of the picture's scale three frames in
        float high;
    };
    for (const Case c :
         {Case{"a weapon arriving", false, 0.35f, 1.0f}, Case{"a merge", true, 1.2f, 1.4f}}) {
        // Emptied first so that the second case also starts from a weapon arriving in a free cell.
        cells[0]->Clear();
        cells[0]->SetWeapon("A", false);
        if (c.merge) {
            // Called after SetWeapon, as the punch has to take over from the pop-in: a scale above
            // 1.2 three frames in is out of reach for a weapon still growing towards 1.
            cells[0]->Punch();
        }
        const Engine::Transform& picture = pictures[0]->GetTransform();
        Step(3);
        EXPECT_GT(picture.GetLocalScale().x, c.low) << c.what;
        EXPECT_LT(picture.GetLocalScale().x, c.high) << c.what;
        EXPECT_TRUE(cells[0]->IsReady()) << c.what << ": the new weapon is there at once";
        EXPECT_EQ(pictures[0]->picture, a->Sprite) << c.what;
        Step(40);
        // Compared exactly, so the animation has to finish on 1 itself and not merely close to it.
        EXPECT_EQ(picture.GetLocalScale(), glm::vec3(1.0f)) << c.what;
        EXPECT_EQ(backgrounds[0]->GetTransform().GetLocalScale(), glm::vec3(1.0f)) << c.what;
    }
}

TEST_F(GridCellTest, AMergeBurstsAGlowThatHidesAgain) {
    Engine::GameObject& glow = scene.CreateObject("Burst", &cells[0]->GetTransform());
    glow.AddComponent<Engine::RectTransform>();
    auto& image = glow.AddComponent<Engine::Image>();
    // Hidden beforehand, so the check after Punch proves that the punch turned the glow on.
    image.enabled = false;
    glow.AddComponent<Project::Scripts::UI::CellBurst>();
    cells[0]->SetWeapon("B", false);
    cells[0]->Punch();
    EXPECT_TRUE(image.enabled);
    Step(5);
    EXPECT_GT(glow.GetTransform().GetLocalScale().x, Project::Scripts::UI::CellBurst::kFrom);
    Step(40);
    EXPECT_FALSE(image.enabled);
    EXPECT_EQ(image.color.a, 0.0f);
}

TEST_F(GridCellTest, AWeaponDroppedBackGlidesHomeFromWhereItWasLetGo) {
    cells[0]->SetWeapon("A", false);
    // Measured before the weapon is lifted, while the picture rests in its place.
    const glm::vec2 home = CenterOf(*pictures[0]);
    (void)cells[0]->GetWeapon();
    cells[0]->Reset();
    // Comes after Reset, which shows the picture again. The offset is about 583 units long, so the
    // distance is still well above 100 one frame later.
    cells[0]->SlideHomeFrom(home + glm::vec2(300.0f, 500.0f));
    Step();
    const glm::vec2 early = CenterOf(*pictures[0]);
    EXPECT_GT(glm::distance(early, home), 100.0f) << "it starts where it was let go";
    Step(30);
    EXPECT_NEAR(glm::distance(CenterOf(*pictures[0]), home), 0.0f, 1e-3f);
}

TEST(ScalePop, APunchSwellsToItsPeakAndSpringsBackToExactlyOne) {
    using Project::Scripts::UI::ScalePop;
    EXPECT_EQ(ScalePop::PunchAt(0.0f), 1.0f);
    EXPECT_EQ(ScalePop::PunchAt(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(ScalePop::PunchAt(ScalePop::kPunchRise), ScalePop::kPunchPeak);
    float lowest = 2.0f;
    // Scans only the part after the peak, in steps of 0.01, for the lowest point. It must dip
    // below 1, as a spring does, yet stay above 0.85.
    for (float share = ScalePop::kPunchRise; share < 1.0f; share += 0.01f) {
        lowest = std::min(lowest, ScalePop::PunchAt(share));
    }
    EXPECT_LT(lowest, 1.0f) << "it springs past 1 on the way back";
    EXPECT_GT(lowest, 0.85f);
}
