// The eight bot states as a player sees them: where the bots go, what pose they show, what they
// hold, which way they face, and how the level's end stops them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "BotScene.h"
#include "engine/platform/PreferenceStore.h"
#include "game/bot_managers/bot_states/BotBuilding.h"
#include "game/bot_managers/bot_states/Fire.h"
#include "game/system/Saves.h"

using BotTest::BotScene;
using BotTest::kDt;
using BotTest::Layout;
using Strings = std::vector<std::string>;

namespace {

// Poses lie 0.1 apart, so this tolerance absorbs float rounding without mixing up two of them.
bool IsNear(float a, float b) {
    return std::abs(a - b) < 1e-4f;
}

bool IsChildActive(const Engine::GameObject& bot, const char* child) {
    // Looks at direct children only and reads the child's own flag, so an inactive bot does not
    // hide the answer. A missing child fails the test instead of passing as inactive.
    for (const Engine::Transform* t : bot.GetTransform().GetChildren()) {
        if (t->GetGameObject().GetName() == child) {
            return t->GetGameObject().IsActiveSelf();
        }
    }
    ADD_FAILURE() << "the bot has no " << child;
    return false;
}

}  // namespace

TEST(BotStates, BotsOfTheTwoTutorialLevelsStayInactiveAndRebuildNothing) {
    struct Case {
        const char* name;
        int finishedScenes;
        int firstLevelTwoFlag;
        bool active;
    };
    // Bots are off with one finished scene, and with two as long as the flag is 0. Setting the
    // flag to 1 or reaching three turns them on.
    const Case cases[] = {
        {"first tutorial level", 1, 0, false},
        {"second tutorial level", 2, 0, false},
        {"second level after its tutorial", 2, 1, true},
        {"a later level", 3, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Layout layout;
        layout.bots = {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}};
        layout.points = {{0.0f, 0.0f, 3.0f}};
        layout.finishedScenes = c.finishedScenes;
        BotScene s(layout);
        // The level is already built but no frame has run, which is early enough for the bots to
        // take the flag into account.
        s.rt.GetServices().Get<Engine::PreferenceStore>().SetInt(
            Project::Scripts::System::Saves::FirstLevelTwoKey, c.firstLevelTwoFlag);
        s.Break(0, {0.0f, 0.5f, 4.0f});
        // Long enough for an active bot to walk the few units to the point and finish the
        // one-second repair.
        s.Run(6.0);

        EXPECT_EQ(s.GetBot(0).IsActiveSelf(), c.active);
        EXPECT_EQ(s.GetBot(1).IsActiveSelf(), c.active);
        EXPECT_EQ(s.trace.empty(), !c.active);
        EXPECT_EQ(s.GetWallCalls("repair").empty(), !c.active);
        if (!c.active) {
            EXPECT_TRUE(s.manager->GetQueuedBots().empty());
            EXPECT_TRUE(s.manager->GetUsedPoints().empty());
            s.Finish(false, false);
            EXPECT_TRUE(s.trace.empty()) << "an inactive bot does not hear the end of the level";
        }
    }
}

TEST(BotStates, EveryBotStartsIdleAndWalksOffWithGunAndHammerPutAway) {
    BotScene s;
    s.Run(0.1);
    EXPECT_EQ(s.GetStatesOf(0), (Strings{"Idle", "Walking"}));
    EXPECT_FALSE(IsChildActive(s.GetBot(0), "Gun"));
    EXPECT_FALSE(IsChildActive(s.GetBot(0), "Hammer"));
    EXPECT_TRUE(IsNear(s.GetAnimation(0), 0.1f));
    EXPECT_FLOAT_EQ(s.GetAgent(0).speed, 2.5f);
}

TEST(BotStates, AWalkingBotLooksAroundOnlyAfterASecondEvenRightAtItsTarget) {
    Layout layout;
    // Both targets lie 0.1 units from the start, so the walk itself takes almost no time and the
    // second measured below can only come from the minimum walking time.
    layout.waypoints = {{0.0f, 0.0f, 0.1f}, {0.1f, 0.0f, 0.0f}};
    BotScene s(layout);
    ASSERT_TRUE(s.RunUntil([&] { return s.GetStateOf(0) == "Looking"; }, 3.0));
    const double walked = s.GetEntryTime(0, "Looking") - s.GetEntryTime(0, "Walking");
    EXPECT_GE(walked, 1.0);
    EXPECT_LE(walked, 1.0 + 2 * kDt);
    const float pose = s.GetAnimation(0);
    // Two looking poses exist and either is accepted.
    EXPECT_TRUE(IsNear(pose, 0.3f) || IsNear(pose, 0.4f)) << pose;

    ASSERT_TRUE(s.RunUntil([&] { return s.GetStateOf(0) == "Walking"; }, 6.0));
    // Starting at 1.0 skips the first Walking entry and finds the one that follows the look.
    EXPECT_NEAR(s.GetEntryTime(0, "Walking", 1.0) - s.GetEntryTime(0, "Looking"), 5.0, 2 * kDt)
        << "looks around for five seconds, then walks on";
}

TEST(BotStates, ABotSentOffWithinASecondOfWalkingShowsTheWalkOnceMoreThenRunsAgain) {
    Layout layout;
    // At a speed of 5 the 12 units take about 2.4 s, so the bot is still running at both pose
    // checks below.
    layout.points = {{0.0f, 0.0f, 12.0f}};
    BotScene s(layout);
    s.Break(0, {0.0f, 0.5f, 13.0f});
    ASSERT_TRUE(s.RunUntil([&] { return s.GetStateOf(0) == "GoToBuild"; }, 1.5));
    EXPECT_FLOAT_EQ(s.GetAgent(0).speed, 5.0f);
    // Leaving a state does not cancel its delayed pose: 0.3 s into the run the walk's pose shows,
    // and by 1.1 s the run's has replaced it.
    s.Run(0.3);
    EXPECT_TRUE(IsNear(s.GetAnimation(0), 0.1f)) << "the walk's delayed pose lands after the run's";
    s.Run(0.8);
    EXPECT_TRUE(IsNear(s.GetAnimation(0), 0.2f)) << "the run's own delayed pose puts it right";
}

TEST(BotStates, ABuildingBotHammersFacingItsPieceAndReusesItsFragments) {
    Layout layout;
    layout.bots = {{-2.0f, 0.0f, 0.0f}};
    layout.points = {{1.0f, 0.0f, 3.0f}};
    // Keeps the bot building beyond the checks made 1.1 s in.
    layout.repairTime = 2.0f;
    BotScene s(layout);
    // The piece stands to the side of the point. The bot arrives heading 45 degrees, while from
    // the point the piece lies at about 56, so a bot that did not turn would miss the 5 degree
    // limit.
    const glm::vec3 piece(2.5f, 0.5f, 4.0f);
    s.Break(0, piece);
    ASSERT_TRUE(s.RunUntil([&] { return s.GetStateOf(0) == "Building"; }));
    s.Run(1.1);
    EXPECT_TRUE(IsChildActive(s.GetBot(0), "Hammer"));
    EXPECT_TRUE(IsNear(s.GetAnimation(0), 0.5f))
        << "set again a second in, over the run's late pose";
    EXPECT_LT(s.GetHeadingError(0, piece), 5.0f) << "turned to the piece it builds";
    Engine::GameObject* fragments = s.scene.FindByName("BotFragments");
    ASSERT_NE(fragments, nullptr);
    EXPECT_TRUE(fragments->IsActiveSelf());
    EXPECT_LE(glm::distance(fragments->GetTransform().GetPosition(),
                            s.points[0]->GetTransform().GetPosition()),
              1.0f)
        << "where the bot began to build, within a metre of its point";

    ASSERT_TRUE(s.RunUntil([&] { return s.GetStateOf(0) == "Walking"; }));
    EXPECT_FALSE(IsChildActive(s.GetBot(0), "Hammer"));
    // The fragments are switched off rather than destroyed, which is what lets the next build use
    // them again.
    EXPECT_FALSE(fragments->IsActiveSelf());
    EXPECT_EQ(s.GetData(0).ReparableData, nullptr);

    s.Break(0, piece + glm::vec3(-1.0f, 0.0f, 0.0f));
    ASSERT_TRUE(s.RunUntil([&] { return s.GetWallCalls("repair").size() == 2; }));
    std::size_t copies = 0;
    for (Engine::GameObject* root : s.scene.GetRootObjects()) {
        // Fragments are root objects, so a second copy would show up in this count.
        copies += root->GetName() == "BotFragments" ? 1 : 0;
    }
    EXPECT_EQ(copies, 1u) << "the second build reuses the first one's fragments";
}

TEST(BotStates, ALookDirectionOfNoLengthKeepsTheBotsRotation) {
    // These are the two states that turn the bot towards something: Building to its piece, Fire to
    // the main camera.
    for (const char* state : {"Building", "Fire"}) {
        SCOPED_TRACE(state);
        Layout layout;
        layout.points = {{0.0f, 0.0f, 2.0f}};
        // Long enough that the bot is still building through the second of waiting and the 30
        // frames that follow.
        layout.repairTime = 10.0f;
        BotScene s(layout);
        BotTest::ReparableObject& piece = s.Break(0, {1.0f, 0.5f, 3.0f});
        ASSERT_TRUE(s.RunUntil([&] { return s.GetStateOf(0) == "Building"; }));
        s.Run(1.0);  // arrived and standing
        if (std::string(state) == "Fire") {
            s.Finish(false, false);
        }
        Engine::Transform& bot = s.GetBot(0).GetTransform();
        Engine::Transform& target =
            std::string(state) == "Fire"
                ? Engine::Camera::GetMain(s.rt.GetActiveScene())->GetTransform()
                : piece.GetTransform();
        const glm::quat before = bot.GetRotation();
        for (int frame = 0; frame < 30; ++frame) {
            // Straight above the bot, the direction has no horizontal part, and normalising a zero
            // vector would give NaN. The target is placed anew before each step so that it stays
            // exactly overhead.
            target.SetPosition(bot.GetPosition() + glm::vec3(0.0f, 6.0f, 0.0f));
            s.rt.Step(kDt);
        }
        const glm::quat after = bot.GetRotation();
        EXPECT_FALSE(std::isnan(after.w));
        // For unit quaternions a dot product near 1 means the same rotation.
        EXPECT_NEAR(glm::dot(before, after), 1.0f, 1e-5f);
    }
}

// The level may end while a delayed pose of the state before is still on its way: the first case
// ends it half a second after the bots began to walk.
TEST(BotStates, TheEndOfTheLevelSendsEveryBotToItsEndState) {
    struct Case {
        const char* name;
        std::vector<std::pair<bool, bool>> finishes;  // {Win, FinisWin}, 3 s apart
        const char* state;
        std::vector<float> poses;
        bool gun;
    };
    // The signal speaks for the player, so the bots lose when Win is true. With Win false they
    // fire, and a later signal with FinisWin true makes them win.
    const Case cases[] = {
        {"the player broke the wall", {{true, true}}, "Lose", {0.9f}, false},
        {"Win alone decides", {{true, false}}, "Lose", {0.9f}, false},
        {"the player lost", {{false, false}}, "Fire", {1.0f, 1.1f}, true},
        {"and then", {{false, false}, {false, true}}, "Win", {0.8f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Layout layout;
        layout.bots = {{-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}};
        layout.waypoints = {{-3.0f, 0.0f, 4.0f}, {3.0f, 0.0f, 4.0f}};
        BotScene s(layout);
        s.Run(0.5);
        for (std::size_t i = 0; i < c.finishes.size(); ++i) {
            if (i > 0) {
                s.Run(3.0);
            }
            s.Finish(c.finishes[i].first, c.finishes[i].second);
        }
        // Longer than the one-second delay of a pose, so a late walking pose would have landed by
        // now if it could still override the end state.
        s.Run(1.2);
        for (std::size_t b = 0; b < 2; ++b) {
            EXPECT_EQ(s.GetStateOf(b), c.state);
            EXPECT_TRUE(s.GetAgent(b).isStopped);
            const float pose = s.GetAnimation(b);
            EXPECT_TRUE(std::any_of(c.poses.begin(), c.poses.end(), [&](float p) {
                return IsNear(pose, p);
            })) << pose;
            EXPECT_EQ(IsChildActive(s.GetBot(b), "Gun"), c.gun);
        }
        const glm::vec3 at = s.GetBot(0).GetTransform().GetPosition();
        s.Run(2.0);
        // The agents were heading for distant waypoints, so one that had not stopped would have
        // moved on in these two seconds.
        EXPECT_LT(glm::distance(at, s.GetBot(0).GetTransform().GetPosition()), 1e-3f)
            << "it stands";
    }
}

TEST(BotStates, AfterTheLevelAServedEntryRunsTheBotOnTheSpot) {
    Layout layout;
    layout.points = {{0.0f, 0.0f, 6.0f}};
    BotScene s(layout);
    s.Run(0.3);
    // The level ends before the piece breaks, so the bot is already firing when its queue entry is
    // served.
    s.Finish(false, false);
    s.Break(0, {0.0f, 0.5f, 7.0f});
    const glm::vec3 at = s.GetBot(0).GetTransform().GetPosition();
    ASSERT_TRUE(s.RunUntil([&] { return s.GetStateOf(0) == "GoToBuild"; }, 1.5));
    // A free agent would cover the 6 units in about 1.2 s at running speed and begin to build; a
    // stopped one is still in GoToBuild after 2 s.
    s.Run(2.0);
    EXPECT_EQ(s.GetStateOf(0), "GoToBuild");
    EXPECT_LT(glm::distance(at, s.GetBot(0).GetTransform().GetPosition()), 1e-3f)
        << "the agent stays stopped";
    EXPECT_EQ(s.GetStatesOf(0), (Strings{"Idle", "Walking", "Fire", "GoToBuild"}));
}

TEST(BotStates, WithoutWaypointsABotStaysWhereItIsAndLooksAround) {
    struct Case {
        const char* name;
        std::vector<glm::vec3> waypoints;
    };
    // A single waypoint under the bot's feet has to behave like no waypoint.
    const Case cases[] = {{"none", {}}, {"one, where it stands", {{2.0f, 0.0f, 1.0f}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Layout layout;
        layout.bots = {{2.0f, 0.0f, 1.0f}};
        layout.waypoints = c.waypoints;
        BotScene s(layout);
        // One second of walking, five of looking and one of walking make 7 s, so at 8 s the bot is
        // in its second look, which lasts until about 12 s.
        s.Run(8.0);
        EXPECT_LT(
            glm::distance(s.GetBot(0).GetTransform().GetPosition(), glm::vec3(2.0f, 0.0f, 1.0f)),
            0.1f);
        EXPECT_EQ(s.GetStatesOf(0), (Strings{"Idle", "Walking", "Looking", "Walking", "Looking"}));
    }
}

TEST(BotStates, AShootingBotFiresOnceMoreThanAFifthOfASecondHasGathered) {
    BotScene s;
    s.Run(0.5);
    // The signal is fired between steps, so the first step of the loop below is the first frame of
    // Fire.
    s.Finish(false, false);
    // The frames of Fire in which a bullet left the gun, counted from the frame it began.
    std::vector<int> shots;
    std::size_t bullets = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        s.rt.Step(kDt);
        std::size_t now = 0;
        for (Engine::GameObject* root : s.scene.GetRootObjects()) {
            now += root->GetName() == "Bullet" ? 1 : 0;
        }
        // Only a rise in the count is a shot; storing the new count afterwards also takes in
        // bullets that have disappeared.
        if (now > bullets) {
            shots.push_back(frame);
        }
        bullets = now;
    }
    // A shot once 13 frames of 1/60 s, just over 0.2 s, have gathered; a frame's time is added
    // after its test, so the first shot comes in the 14th frame and the next every 13.
    EXPECT_EQ(shots, (std::vector<int>{14, 27, 40, 53}));
    EXPECT_TRUE(IsChildActive(s.GetBot(0), "Gun"));
}
