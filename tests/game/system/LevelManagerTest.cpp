// How a level ends, as the wall reports its pieces: won when every piece is down at once, lost when
// a damaged wall has been rebuilt and then stands whole for the level's destroy time.

#include "game/system/LevelManager.h"

#include <gtest/gtest.h>

#include "game/general/WallScene.h"

namespace {

using WallTest::kDt;
using WallTest::WallScene;
using Strings = std::vector<std::string>;

// Breaks and repairs single pieces by index and reads the outcome from the texts, times and frames
// the scene recorded for its signals.
class Outcome : public WallScene {
protected:
    // The game time of a signal's first firing; fails the test when it never came.
    double GetTimeOf(const std::string& text) {
        const WallTest::Seen* seen = signals->TryGetFirst(text);
        EXPECT_NE(seen, nullptr) << text << " never fired";
        // The check above does not end the test, so a missing signal still needs a return value. A
        // time of -1 avoids reading through the null pointer.
        return seen == nullptr ? -1.0 : seen->time;
    }
    // The tests count on 1000 damage breaking a piece in one call, and at() throws on an index the
    // wall does not have.
    void Break(std::size_t piece) { pieces.at(piece)->AddDamage(1000); }
    void Rebuild(std::size_t piece) { wall->Repair(pieces.at(piece)); }
    double GetNow() const { return rt.GetClock().gameTime; }
};

TEST_F(Outcome, TheLastOfThreePiecesWinsAndTheFinishSignalFollowsOneSecondLater) {
    Build();
    Break(0);
    Step(30);
    Break(1);
    Step(30);
    Break(2);
    // Taken before time moves on, because the win must carry exactly the game time of the last
    // break.
    const double won = GetNow();
    RunFor(2);
    EXPECT_EQ(signals->GetTexts(),
              (Strings{"Add 3", "Destroy", "Destroy", "Destroy", "OnFinishLevel win final",
                       "FinishSignal win 20 shown"}));
    EXPECT_DOUBLE_EQ(GetTimeOf("OnFinishLevel win final"), won);
    const double delay = GetTimeOf("FinishSignal win 20 shown") - won;
    // Time moves in whole frames, so the delay may overshoot one second by less than a frame. The
    // 1e-9 only absorbs rounding in the subtraction.
    EXPECT_GE(delay, 1.0 - 1e-9);
    EXPECT_LT(delay, 1.0 + kDt) << "in the first frame at or after one second";
    EXPECT_TRUE(level->IsFinished());
}

TEST_F(Outcome, ABlastThatBreaksTheWholeWallWinsInsideThePhysicsStepOfTheContact) {
    Build();
    Launch("Rocket", GetScreenPoint({0, 0.5f, 9.5f}));
    // Five signals are awaited: the Add from the build, three Destroy and the win. The limit of 60
    // frames ends the loop when they do not come, and the assertion then shows what did.
    for (int i = 0; i < 60 && signals->seen.size() < 5; ++i) {
        Step();
    }
    ASSERT_EQ(signals->GetTexts(),
              (Strings{"Add 3", "Destroy", "Destroy", "Destroy", "OnFinishLevel win final"}));
    // Index 0 is the Add of the build, which came before the contact, so the comparison starts at
    // 1 and holds the later signals to that one's frame.
    for (std::size_t i = 1; i < signals->seen.size(); ++i) {
        EXPECT_TRUE(signals->seen[i].inPhysicsStep) << signals->seen[i].text;
        EXPECT_EQ(signals->seen[i].frame, signals->seen[1].frame);
    }
}

TEST_F(Outcome, AWallRebuiltAndLeftWholeForTheDestroyTimeLosesTheLevelInThreeStages) {
    Build();
    Break(1);
    Step(10);
    Rebuild(1);
    const double whole = GetNow();
    // 13 seconds cover the whole loss: 8 of countdown, 3 between its two stages and 1 until the
    // finish signal, 12 in all.
    RunFor(13);
    EXPECT_EQ(signals->GetTexts(),
              (Strings{"Add 3", "Destroy", "Rebuild", "OnFinishLevel lose first", "BackUiData 3",
                       "OnFinishLevel lose final", "FinishSignal lose 0 shown"}));
    const double lost = GetTimeOf("OnFinishLevel lose first");
    EXPECT_NEAR(lost - whole, 8.0, 2 * kDt);
    EXPECT_DOUBLE_EQ(GetTimeOf("BackUiData 3"), lost);
    EXPECT_NEAR(GetTimeOf("OnFinishLevel lose final") - lost, 3.0, kDt);
    EXPECT_NEAR(GetTimeOf("FinishSignal lose 0 shown") - GetTimeOf("OnFinishLevel lose final"), 1.0,
                kDt);
}

TEST_F(Outcome, ABreakOneSecondBeforeTheEndCancelsTheCountdownAndTheNextStartsFromZero) {
    Build();
    Break(0);
    Rebuild(0);
    RunFor(7);
    Break(2);
    // 7 seconds have been counted, so without the break the loss would come one second into these
    // two.
    RunFor(2);
    EXPECT_EQ(signals->GetCount("OnFinishLevel lose first"), 0) << "cancelled";
    Rebuild(2);
    const double wholeAgain = GetNow();
    // 7.8 seconds end just short of a full 8. Had the earlier 7 been kept, the loss would have
    // come after about one second.
    RunFor(7.8);
    EXPECT_EQ(signals->GetCount("OnFinishLevel lose first"), 0) << "a new countdown, from 0";
    RunFor(0.4);
    EXPECT_NEAR(GetTimeOf("OnFinishLevel lose first") - wholeAgain, 8.0, 2 * kDt);
}

TEST_F(Outcome, TheDestroyTimeIsReadAnewEveryFrameOfTheCountdown) {
    Build();
    Break(0);
    Rebuild(0);
    const double whole = GetNow();
    RunFor(2);
    // Replaces the level's whole asset in mid-countdown. With 2 seconds gone and the time now 3,
    // the loss is due one second into the next run; a countdown still holding 8 would stay silent
    // there.
    auto shorter = std::make_shared<Project::Scripts::Data::Configs>();
    shorter->destroyTime = 3;
    system->GetComponent<Project::Scripts::System::Configs>()->levelConfig = shorter;
    RunFor(2);
    EXPECT_NEAR(GetTimeOf("OnFinishLevel lose first") - whole, 3.0, 2 * kDt);
}

TEST_F(Outcome, NoCountdownRunsBeforeTheFirstBreak) {
    Build();
    RunFor(20);
    EXPECT_EQ(signals->GetTexts(), (Strings{"Add 3"}));
    EXPECT_FALSE(level->IsFinished());
}

TEST_F(Outcome, AfterTheWinRebuildsAndBreaksDecideNothing) {
    Build();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        Break(i);
    }
    RunFor(1.5);
    // The 1.5 seconds let the finish signal pass, which is due one second after the win, so
    // whatever is recorded from this index on comes from the repairs and breaks below.
    const std::size_t fired = signals->seen.size();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        Rebuild(i);
    }
    // Longer than the 8 seconds of the destroy time, so a countdown started by the rebuilt wall
    // would show up as a loss.
    RunFor(10);
    Break(0);
    RunFor(1.5);
    Strings later;
    for (std::size_t i = fired; i < signals->seen.size(); ++i) {
        later.push_back(signals->seen[i].text);
    }
    EXPECT_EQ(later, (Strings{"Rebuild", "Rebuild", "Rebuild", "Destroy"}));
}

TEST_F(Outcome, AfterTheLossFurtherBreaksDecideNothing) {
    Build();
    Break(0);
    Rebuild(0);
    // Reaches the first stage of the loss at about 8 seconds but not the final one at about 11.
    // The breaks fall between the two, where they must not turn the loss into a win, and the next
    // 6 seconds cover the final stage and the finish signal.
    RunFor(8.5);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        Break(i);
    }
    RunFor(6);
    EXPECT_EQ(signals->GetCount("OnFinishLevel win final"), 0);
    EXPECT_EQ(signals->GetCount("OnFinishLevel lose first"), 1);
    EXPECT_EQ(signals->GetCount("FinishSignal lose 0 shown"), 1);
}

}  // namespace
