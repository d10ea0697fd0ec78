/*
 * Drives agents over a navigation mesh frame by frame and checks how they walk, turn, stop, leave
 * the crowd and are put down elsewhere. The tests share the fixture's runtime and follow one
 * order: place the floor and the agents, rebuild the mesh, set a destination, then step frames and
 * read the agent's state and position. Tests that run a table of cases open an empty scene for
 * each case, so that objects of the case before don't take part.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "NavigationScene.h"
#include "engine/core/Log.h"

namespace {

// Measures on the ground plane by dropping y, so a small difference in height between agent and
// goal does not count as distance left to walk.
float Flat(glm::vec3 a, glm::vec3 b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

}  // namespace

using NavMeshAgent = NavigationScene;

// The obstacle covers x in [-1, 1] and z in [-3, 3], whether sized, scaled or turned so.
TEST_F(NavMeshAgent, WalksAroundAnObstacleToItsDestination) {
    struct Case {
        const char* name;
        glm::vec3 size;
        glm::vec3 scale;
        float turnDegrees;
    };
    // The three rows reach the same footprint by different means: 1 x 6 scaled gives the depth of
    // 6, and the 6 wide box turned by 90 degrees about y swaps its width and depth.
    const Case cases[] = {
        {"sized", {2.0f, 2.0f, 6.0f}, {1.0f, 1.0f, 1.0f}, 0.0f},
        {"scaled", {1.0f, 1.0f, 1.0f}, {2.0f, 2.0f, 6.0f}, 0.0f},
        {"turned", {6.0f, 2.0f, 2.0f}, {1.0f, 1.0f, 1.0f}, 90.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runtime.OpenEmptyScene();
        AddFloor();
        Engine::GameObject& box = AddObstacle({0.0f, 0.0f, 0.0f}, c.size);
        box.GetTransform().SetLocalScale(c.scale);
        // AddObstacle raised the box by half its unscaled height, which is 0.5 for the scaled
        // case. Setting y to 1 makes the 2 high box stand on the floor in every case.
        box.GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
        box.GetTransform().SetEulerAngles({0.0f, c.turnDegrees, 0.0f});
        Engine::NavMeshAgent& agent = AddAgent("Bot", {-5.0f, 0.0f, 0.0f});
        ASSERT_TRUE(navigation.Rebuild());
        const glm::vec3 goal(5.0f, 0.0f, 0.0f);
        ASSERT_TRUE(agent.SetDestination(goal));
        // Setting a destination only files the request: until the next step the path is pending
        // and its length unknown, which is a different answer from 0.
        EXPECT_TRUE(agent.IsPathPending());
        EXPECT_EQ(agent.GetRemainingDistance(), Engine::NavMeshAgent::kUnknownDistance);

        runtime.Step(kDt);
        ASSERT_TRUE(agent.HasPath());
        // The shortest way round passes the corners (-1, 3) and (1, 3), which makes 5 + 2 + 5 = 12
        // units, while the straight line is 10. A limit of 11 tells the two apart.
        EXPECT_GT(agent.GetRemainingDistance(), 11.0f)
            << "along the way round, not straight through";

        // Looked at after every frame and kept once set, since the end position alone would not
        // show that the agent had cut through the box on its way.
        bool enteredBox = false;
        const bool arrived = RunUntil(
            15.0f, [&] { return agent.GetRemainingDistance() < 0.5f; },
            [&] {
                const glm::vec3 p = agent.GetTransform().GetPosition();
                enteredBox = enteredBox || (std::abs(p.x) < 1.0f && std::abs(p.z) < 3.0f);
            });
        EXPECT_TRUE(arrived);
        EXPECT_FALSE(enteredBox);
        // RunUntil returns while the agent may still be moving, up to 0.5 short of the goal. The
        // extra time lets it settle, after which the path is dropped and the distance is exactly
        // 0.
        RunSeconds(2.0f);
        EXPECT_LT(Flat(agent.GetTransform().GetPosition(), goal), 0.2f);
        EXPECT_NEAR(agent.GetTransform().GetPosition().y, 0.0f, 0.05f)
            << "stands on the floor's top";
        EXPECT_EQ(agent.GetRemainingDistance(), 0.0f);
        EXPECT_FALSE(agent.HasPath());
        EXPECT_LT(glm::length(agent.GetVelocity()), 0.01f);
    }
}

TEST_F(NavMeshAgent, TurnsToFaceItsWayOfTravel) {
    AddFloor();
    Engine::NavMeshAgent& agent = AddAgent("Bot", {0.0f, 0.0f, 0.0f});
    agent.angularSpeed = 360.0f;
    ASSERT_TRUE(navigation.Rebuild());
    ASSERT_TRUE(agent.SetDestination({-8.0f, 0.0f, 0.0f}));
    // Even a half turn takes 0.5 s at 360 degrees a second, so one second is enough to face the
    // new way.
    RunSeconds(1.0f);
    const glm::vec3 forward = agent.GetTransform().GetForward();
    // The tolerance allows about 11 degrees off the heading, as the cosine of 11.5 degrees is
    // 0.98.
    EXPECT_NEAR(forward.x, -1.0f, 0.02f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f) << "stays upright";
}

TEST_F(NavMeshAgent, KeepsToItsSpeed) {
    AddFloor();
    Engine::NavMeshAgent& agent = AddAgent("Bot", {-8.0f, 0.0f, 0.0f});
    agent.speed = 2.0f;
    ASSERT_TRUE(navigation.Rebuild());
    // The way is 16 units long and takes 8 s at speed 2, so the agent is still walking when the 6
    // s of tracking end.
    ASSERT_TRUE(agent.SetDestination({8.0f, 0.0f, 0.0f}));

    // Holds one position per frame, so indexes are frame numbers. The last check compares frames
    // 120 and 240, two seconds apart: 4 units at full speed, of which more than 3.6 are required.
    std::vector<glm::vec3> track;
    RunSeconds(6.0f, [&] { track.push_back(agent.GetTransform().GetPosition()); });
    const int window = 30;  // half a second of frames
    for (std::size_t i = window; i < track.size(); ++i) {
        // Half a second at speed 2 allows 2 * 30 / 60 = 1 unit, plus 0.02 of slack.
        ASSERT_LE(Flat(track[i], track[i - window]), agent.speed * window * kDt + 0.02f)
            << "at frame " << i;
    }
    // Past the speed-up, it walks at about its speed.
    EXPECT_GT(Flat(track[240], track[120]), agent.speed * 2.0f * 0.9f);
}

TEST_F(NavMeshAgent, StoppedAgentStandsStillAndKeepsItsPath) {
    AddFloor();
    Engine::NavMeshAgent& agent = AddAgent("Bot", {-8.0f, 0.0f, 0.0f});
    ASSERT_TRUE(navigation.Rebuild());
    const glm::vec3 goal(8.0f, 0.0f, 0.0f);
    ASSERT_TRUE(agent.SetDestination(goal));
    RunSeconds(1.0f);

    agent.isStopped = true;
    // One frame lets the stop take effect before the position and distance to compare with are
    // taken.
    runtime.Step(kDt);
    const glm::vec3 stoppedAt = agent.GetTransform().GetPosition();
    const float remaining = agent.GetRemainingDistance();
    RunSeconds(2.0f);
    EXPECT_LT(glm::distance(agent.GetTransform().GetPosition(), stoppedAt), 1e-4f);
    EXPECT_EQ(glm::length(agent.GetVelocity()), 0.0f);
    EXPECT_TRUE(agent.HasPath());
    EXPECT_NEAR(agent.GetRemainingDistance(), remaining, 1e-3f);

    // No new destination is set: clearing the flag must be enough for the agent to go on along the
    // path it kept.
    agent.isStopped = false;
    EXPECT_TRUE(RunUntil(10.0f, [&] { return agent.GetRemainingDistance() < 0.5f; }));
    EXPECT_LT(Flat(agent.GetTransform().GetPosition(), goal), 0.5f);
}

// An agent taken away leaves its place free: another walks straight through where it stood.
TEST_F(NavMeshAgent, AgentTakenAwayLeavesTheCrowdForOthersToPass) {
    struct Case {
        const char* name;
        std::function<void(Engine::GameObject&)> takeAway;
        bool leaves;
    };
    // The last row is the control. It shows that an agent left standing does force the walker
    // aside, without which a close pass in the other rows would prove nothing.
    const Case cases[] = {
        {"deactivated", [](Engine::GameObject& o) { o.SetActive(false); }, true},
        {"destroyed", [](Engine::GameObject& o) { o.GetScene().Destroy(o); }, true},
        {"left alone", [](Engine::GameObject&) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runtime.OpenEmptyScene();
        AddFloor();
        Engine::NavMeshAgent& walker = AddAgent("Walker", {-5.0f, 0.0f, 0.0f});
        Engine::NavMeshAgent& other = AddAgent("Other", {0.0f, 0.0f, 0.0f});
        ASSERT_TRUE(navigation.Rebuild());
        // In the destroyed case this ends the life of the other agent, so its reference must not
        // be used from here on.
        c.takeAway(other.GetGameObject());
        runtime.Step(kDt);

        ASSERT_TRUE(walker.SetDestination({5.0f, 0.0f, 0.0f}));
        // Starts above any distance possible on the floor, whose corners are about 14 from the
        // centre. The empty vector below is the origin, where the other agent stood.
        float closest = 100.0f;
        EXPECT_TRUE(RunUntil(
            10.0f, [&] { return walker.GetRemainingDistance() < 0.5f; },
            [&] { closest = std::min(closest, Flat(walker.GetTransform().GetPosition(), {})); }));
        if (c.leaves) {
            EXPECT_LT(closest, 0.1f);
        } else {
            EXPECT_GT(closest, 0.6f);
        }
    }
}

TEST_F(NavMeshAgent, ReactivatedAgentJoinsAgainWhereItsObjectIs) {
    AddFloor();
    Engine::NavMeshAgent& agent = AddAgent("Bot", {-5.0f, 0.0f, 0.0f});
    ASSERT_TRUE(navigation.Rebuild());
    ASSERT_TRUE(agent.SetDestination({5.0f, 0.0f, 0.0f}));
    RunSeconds(0.5f);

    agent.GetGameObject().SetActive(false);
    // Leaving takes effect at once, without a step, and an inactive agent refuses destinations
    // instead of keeping them for later.
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({5.0f, 0.0f, 0.0f}));
    agent.GetTransform().SetPosition({0.0f, 0.0f, 6.0f});
    RunSeconds(0.5f);
    // Compared exactly: while the agent is inactive, nothing may write its old crowd position back
    // over the one set by hand.
    EXPECT_EQ(agent.GetTransform().GetPosition(), glm::vec3(0.0f, 0.0f, 6.0f));

    agent.GetGameObject().SetActive(true);
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.HasPath()) << "its old path went with it";
    runtime.Step(kDt);
    // Had the agent joined at its former place in the crowd, this step would pull the object back
    // there.
    EXPECT_LT(Flat(agent.GetTransform().GetPosition(), {0.0f, 0.0f, 6.0f}), 0.01f);
    ASSERT_TRUE(agent.SetDestination({0.0f, 0.0f, -6.0f}));
    EXPECT_TRUE(RunUntil(10.0f, [&] { return agent.GetRemainingDistance() < 0.5f; }));
}

// Warping and moving the object's transform both put the agent down elsewhere on its way.
TEST_F(NavMeshAgent, PutDownElsewhereWalksOnFromThere) {
    struct Case {
        const char* name;
        std::function<void(Engine::NavMeshAgent&, glm::vec3)> putDown;
    };
    const Case cases[] = {
        {"warped", [](Engine::NavMeshAgent& a, glm::vec3 p) { EXPECT_TRUE(a.Warp(p)); }},
        {"moved", [](Engine::NavMeshAgent& a, glm::vec3 p) { a.GetTransform().SetPosition(p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runtime.OpenEmptyScene();
        AddFloor();
        Engine::NavMeshAgent& agent = AddAgent("Bot", {-5.0f, 0.0f, 0.0f});
        ASSERT_TRUE(navigation.Rebuild());
        const glm::vec3 goal(5.0f, 0.0f, 0.0f);
        ASSERT_TRUE(agent.SetDestination(goal));
        RunSeconds(0.5f);

        c.putDown(agent, {3.0f, 0.0f, 6.0f});
        runtime.Step(kDt);
        // The tolerance leaves room for the little way walked during this one frame.
        EXPECT_LT(Flat(agent.GetTransform().GetPosition(), {3.0f, 0.0f, 6.0f}), 0.1f);
        // The destination is not set again, so it has to outlive the move and be reached from the
        // new place.
        EXPECT_TRUE(RunUntil(10.0f, [&] { return agent.GetRemainingDistance() < 0.5f; }));
        EXPECT_LT(Flat(agent.GetTransform().GetPosition(), goal), 0.5f);
    }
}

TEST_F(NavMeshAgent, WarpedFarFromTheMeshStandsStill) {
    AddFloor();
    Engine::NavMeshAgent& agent = AddAgent("Bot", {-5.0f, 0.0f, 0.0f});
    ASSERT_TRUE(navigation.Rebuild());
    ASSERT_TRUE(agent.SetDestination({5.0f, 0.0f, 0.0f}));
    Engine::LogCapture log;
    // The floor ends at x = 10, so the target lies 30 units beyond it. The call reports failure
    // yet still moves the object, as the last check of this test expects.
    EXPECT_FALSE(agent.Warp({40.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "'Bot' is not near the navigation mesh"));
    EXPECT_FALSE(agent.IsOnNavMesh());
    RunSeconds(0.5f);
    EXPECT_EQ(agent.GetTransform().GetPosition(), glm::vec3(40.0f, 0.0f, 0.0f));
}

TEST_F(NavMeshAgent, RefusesADestinationFarFromTheMesh) {
    AddFloor();
    Engine::NavMeshAgent& agent = AddAgent("Bot", {-5.0f, 0.0f, 0.0f});
    ASSERT_TRUE(navigation.Rebuild());
    EXPECT_FALSE(agent.SetDestination({50.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(agent.HasPath());
    EXPECT_FALSE(agent.IsPathPending());
    // With nothing pending the distance is 0, not the unknown value that a request under way would
    // give.
    EXPECT_EQ(agent.GetRemainingDistance(), 0.0f);
}
