// Which bot rebuilds which piece, and when: the once-a-second check, claiming points in
// registration order, the queue of bots, and points given back when an assignment is dropped.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BotScene.h"

using BotTest::BotScene;
using BotTest::Layout;
using Strings = std::vector<std::string>;

TEST(RepairAssignment, TheFirstRegisteredPointIsServedFirstWhateverTheDistance) {
    Layout layout;
    layout.bots = {{3.0f, 0.0f, 0.0f}};
    layout.points = {{-6.0f, 0.0f, 3.0f}, {3.0f, 0.0f, 1.0f}};  // the far one first
    BotScene s(layout);
    // Break numbers the pieces in call order, not by point: the near point's piece becomes "Piece
    // 1" and the far point's "Piece 2". That is why "Piece 2" has to be started first below.
    s.Break(1, {3.0f, 0.5f, 2.0f});  // the near point's piece breaks first, too
    s.Break(0, {-6.0f, 0.5f, 4.0f});

    ASSERT_TRUE(s.RunUntil([&] { return s.wall.size() >= 2; }));
    EXPECT_EQ(s.GetWallCalls("start"), Strings{"Piece 2"});
    EXPECT_LT(glm::distance(s.GetBot(0).GetTransform().GetPosition(),
                            s.points[0]->GetTransform().GetPosition()),
              1.0f);

    ASSERT_TRUE(s.RunUntil([&] { return s.GetWallCalls("repair").size() == 2; }));
    EXPECT_EQ(s.GetWallCalls("start"), (Strings{"Piece 2", "Piece 1"}))
        << "the near point waits until the bot has walked off and queued again";
}

TEST(RepairAssignment, QueuedBotsAreSentOneASecondOldestFirstEachToItsOwnPoint) {
    Layout layout;
    layout.bots = {{-2.0f, 0.0f, -2.0f}, {0.0f, 0.0f, -2.0f}, {2.0f, 0.0f, -2.0f}};
    layout.points = {{-6.0f, 0.0f, 6.0f}, {0.0f, 0.0f, 8.0f}, {6.0f, 0.0f, 6.0f}};
    BotScene s(layout);
    s.Run(0.1);
    for (std::size_t p = 0; p < 3; ++p) {
        s.Break(p, s.points[p]->GetTransform().GetPosition() + glm::vec3(0.0f, 0.5f, 1.0f));
    }
    // GetEntryTime answers -1 for a state the bot has not entered, so a value above zero means the
    // third bot has been sent. With one bot a second that happens near t = 3, inside the 5 seconds
    // allowed.
    ASSERT_TRUE(s.RunUntil([&] { return s.GetEntryTime(2, "GoToBuild") > 0.0; }, 5.0));

    const double first = s.GetEntryTime(0, "GoToBuild");
    EXPECT_NEAR(first, 1.0, 2 * BotTest::kDt) << "the first check comes a second after the start";
    EXPECT_NEAR(s.GetEntryTime(1, "GoToBuild") - first, 1.0, 2 * BotTest::kDt);
    EXPECT_NEAR(s.GetEntryTime(2, "GoToBuild") - first, 2.0, 2 * BotTest::kDt);
    for (std::size_t b = 0; b < 3; ++b) {
        EXPECT_TRUE(s.GetData(b).ReparableData &&
                    s.GetData(b).ReparableData->Point.Get() == s.points[b])
            << "bot " << b + 1 << " goes to point " << b + 1;
    }
}

TEST(RepairAssignment, OneBotRebuildsEveryPieceOfItsPointWithoutLeavingIt) {
    Layout layout;
    layout.bots = {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}};
    layout.points = {{0.0f, 0.0f, 4.0f}};
    layout.repairTime = 1.0f;
    BotScene s(layout);
    for (float x : {-1.0f, 0.0f, 1.0f}) {
        s.Break(0, {x, 0.5f, 5.0f});
    }

    // RunUntil stops as soon as the count is reached, so each claim is read right after a repair:
    // held after the first and the second, given back with the third.
    ASSERT_TRUE(s.RunUntil([&] { return s.GetWallCalls("repair").size() == 1; }));
    EXPECT_TRUE(s.IsClaimed(0));
    ASSERT_TRUE(s.RunUntil([&] { return s.GetWallCalls("repair").size() == 2; }));
    EXPECT_TRUE(s.IsClaimed(0)) << "the point stays claimed while pieces wait there";
    ASSERT_TRUE(s.RunUntil([&] { return s.GetWallCalls("repair").size() == 3; }));
    EXPECT_FALSE(s.IsClaimed(0));

    EXPECT_EQ(s.GetWallCalls("repair"), (Strings{"Piece 1", "Piece 2", "Piece 3"}));
    EXPECT_EQ(s.GetWallCalls("start"), (Strings{"Piece 1", "Piece 2", "Piece 3"}));
    const Strings states = s.GetStatesOf(0);
    ASSERT_GE(states.size(), 5u);
    EXPECT_EQ(Strings(states.end() - 3, states.end()),
              (Strings{"GoToBuild", "Building", "Walking"}))
        << "one stay in Building for all three pieces";
    EXPECT_EQ(s.GetEntryTime(1, "GoToBuild"), -1.0) << "no second bot is sent to a claimed point";

    // Building for just over the repair time per piece, one piece after the other.
    std::vector<double> repairs;
    for (const auto& call : s.wall) {
        if (call.what == "repair") {
            repairs.push_back(call.t);
        }
    }
    EXPECT_NEAR(repairs[1] - repairs[0], layout.repairTime, 3 * BotTest::kDt);
    EXPECT_NEAR(repairs[2] - repairs[1], layout.repairTime, 3 * BotTest::kDt);
}

TEST(RepairAssignment, APieceBrokenAtAClaimedPointIsRebuiltByTheBotAlreadyThere) {
    Layout layout;
    layout.bots = {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}};
    layout.points = {{0.0f, 0.0f, 4.0f}};
    layout.repairTime = 1.5f;
    BotScene s(layout);
    s.Break(0, {0.0f, 0.5f, 5.0f});
    ASSERT_TRUE(s.RunUntil([&] { return s.GetStateOf(0) == "Building"; }));
    // Half a second into a repair of 1.5 seconds, so about a second of work is left when the
    // second piece breaks. The other bot has no assignment in that time, so its staying away shows
    // the claim at work, not a lack of bots.
    s.Run(0.5);
    s.Break(0, {1.0f, 1.5f, 5.0f});

    ASSERT_TRUE(s.RunUntil([&] { return s.GetStateOf(0) == "Walking"; }));
    EXPECT_EQ(s.GetWallCalls("repair"), (Strings{"Piece 1", "Piece 2"}));
    EXPECT_EQ(s.GetEntryTime(1, "GoToBuild"), -1.0);
    EXPECT_FALSE(s.IsClaimed(0));
}

TEST(RepairAssignment, APieceBrokenWhileNoBotWaitsGoesToTheNextBotThatQueues) {
    Layout layout;
    layout.bots = {{0.0f, 0.0f, 0.0f}};
    layout.points = {{0.0f, 0.0f, 3.0f}, {-3.0f, 0.0f, 3.0f}};
    layout.repairTime = 2.0f;
    BotScene s(layout);
    s.Break(0, {0.0f, 0.5f, 4.0f});
    ASSERT_TRUE(s.RunUntil([&] { return s.GetStateOf(0) == "Building"; }));
    ASSERT_TRUE(s.manager->GetQueuedBots().empty());
    s.Break(1, {-3.0f, 0.5f, 4.0f});
    // 1.2 seconds are more than one check interval and less than the repair time of 2 seconds, so
    // at least one check falls while the single bot is still building and the queue is empty.
    s.Run(1.2);
    EXPECT_FALSE(s.IsClaimed(1)) << "nothing is claimed while no bot waits";

    ASSERT_TRUE(s.RunUntil([&] { return s.GetStateOf(0) == "Walking"; }));
    // Starting to walk is what queues the bot, so this is the time of its new entry. In the worst
    // case a check has just passed and the bot waits the whole interval of 1 second.
    const double queued = s.rt.GetClock().gameTime;
    ASSERT_TRUE(s.RunUntil([&] { return s.GetStateOf(0) == "GoToBuild"; }, 1.1));
    EXPECT_LE(s.rt.GetClock().gameTime - queued, 1.0 + BotTest::kDt) << "sent at the next check";
    EXPECT_TRUE(s.IsClaimed(1));
}

TEST(RepairAssignment, ABotQueuesAgainOnEveryWalkBehindTheOthers) {
    Layout layout;
    layout.bots = {{-1.0f, 0.0f, -1.0f}, {1.0f, 0.0f, -1.0f}};
    // Each waypoint lies 0.2 from a bot's start, so walks can be short and entries pile up. There
    // are no points to serve, so the checks take none of them away.
    layout.waypoints = {{-1.0f, 0.0f, -1.2f}, {1.0f, 0.0f, -1.2f}};
    BotScene s(layout);
    s.Run(0.1);
    EXPECT_EQ(s.GetQueueOwners(), (Strings{"Bot 1", "Bot 2"}));
    // Two bots make two entries on their first walks, so a third entry needs a bot on its second
    // walk.
    ASSERT_TRUE(s.RunUntil([&] { return s.manager->GetQueuedBots().size() >= 3; }, 10.0));
    Strings walks;
    for (const auto& change : s.trace) {
        if (change.state == "Walking") {
            walks.push_back(change.bot);
        }
    }
    EXPECT_EQ(s.GetQueueOwners(), walks) << "one entry per walk, in the order of the walks";
}

// A bot that already works may be served an older entry of its own: its first assignment is then
// dropped, and its point must go back to the bookkeeping, or its pieces would wait for ever.
TEST(RepairAssignment, APointWhoseAssignmentIsDroppedIsHandedOutAgain) {
    struct Case {
        const char* name;
        glm::vec3 first;  // the point of the first assignment
        const char* stateAtSecondServe;
    };
    // The distance of the first point decides where the bot is one check later: with 9 units to go
    // it is still on its way, with 1 unit it is already in its 3-second repair.
    const Case cases[] = {
        {"served again on the way", {0.0f, 0.0f, 9.0f}, "GoToBuild"},
        {"served again while building", {0.0f, 0.0f, 1.0f}, "Building"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Layout layout;
        layout.bots = {{0.0f, 0.0f, 0.0f}};
        layout.waypoints = {{0.0f, 0.0f, 0.2f}, {0.3f, 0.0f, 0.0f}};
        layout.points = {c.first, {-4.0f, 0.0f, 3.0f}};
        layout.repairTime = 3.0f;
        BotScene s(layout);
        // Walking, looking around and walking again: two entries of the same bot.
        ASSERT_TRUE(s.RunUntil([&] { return s.manager->GetQueuedBots().size() == 2; }, 12.0));
        // Both pieces break with two entries waiting, so the first check gives point 0 to the
        // older entry and the next check gives point 1 to the newer one, although both entries
        // belong to the same bot.
        s.Break(0, c.first + glm::vec3(0.0f, 0.5f, 1.0f));
        s.Break(1, {-4.0f, 0.5f, 4.0f});

        ASSERT_TRUE(s.RunUntil([&] { return s.manager->GetQueuedBots().size() == 1; }, 1.5));
        // 0.9 seconds after the first check is just before the second one, so the state read here
        // is the one that the second assignment interrupts.
        s.Run(0.9);
        EXPECT_EQ(s.GetStateOf(0), c.stateAtSecondServe);
        ASSERT_TRUE(s.RunUntil([&] { return s.manager->GetQueuedBots().empty(); }, 0.5));
        EXPECT_FALSE(s.IsClaimed(0)) << "the dropped point is free again";

        ASSERT_TRUE(s.RunUntil([&] { return s.GetWallCalls("repair").size() == 2; }, 40.0))
            << "both pieces are rebuilt in the end";
        EXPECT_TRUE(s.manager->GetUsedPoints().empty());
    }
}

TEST(RepairAssignment, AnEntryOfAVanishedBotClaimsNothing) {
    Layout layout;
    layout.bots = {{-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}};
    layout.points = {{0.0f, 0.0f, 4.0f}};
    BotScene s(layout);
    s.Run(0.1);
    // The bot is destroyed after it has queued, so its entry stands at the head of the queue with
    // no bot behind it.
    s.scene.Destroy(s.GetBot(0));
    s.Break(0, {0.0f, 0.5f, 5.0f});

    // The clock stands at 0.1 and the limit ends at 1.6, between the first check at 1 and the
    // second at 2. Had the dead entry used up a check, bot 2 would be sent too late.
    ASSERT_TRUE(s.RunUntil([&] { return s.GetEntryTime(1, "GoToBuild") > 0.0; }, 1.5))
        << "the next bot is served at the same check";
    ASSERT_TRUE(s.RunUntil([&] { return !s.GetWallCalls("repair").empty(); }));
    EXPECT_FALSE(s.IsClaimed(0));
}
