/*
 * Checks when the navigation mesh is built, dropped or refused, and how agents fare around those
 * moments. Surfaces and obstacles are placed first, then the mesh comes from an explicit Rebuild
 * or from loading a scene. A refused build returns false and logs the reason, so those tests open
 * a log capture before they call it.
 */
#include "NavigationScene.h"

#include <limits>
#include <vector>

#include "engine/core/Log.h"

using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Scene;

using Navigation = NavigationScene;

TEST_F(Navigation, AgentsAddedBeforeTheMeshJoinItWhenItIsBuilt) {
    AddFloor();
    Engine::NavMeshAgent& agent = AddAgent("Bot", {-5.0f, 0.0f, 2.0f});
    // Without a mesh the destination is accepted and kept as pending. The agent stands still until
    // the rebuild below, then walks there without being asked again.
    ASSERT_TRUE(agent.SetDestination({5.0f, 0.0f, 2.0f}));
    EXPECT_TRUE(agent.IsPathPending());
    RunSeconds(0.5f);
    EXPECT_EQ(agent.GetTransform().GetPosition(), glm::vec3(-5.0f, 0.0f, 2.0f));

    ASSERT_TRUE(navigation.Rebuild());
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_TRUE(RunUntil(10.0f, [&] { return agent.GetRemainingDistance() < 0.5f; }));
}

TEST_F(Navigation, BuildsTheMeshWhenASceneLoads) {
    runtime.SetBuildList({
        {"Menu", [](Scene&) {}},
        {"Level",
         [this](Scene&) {
             // These helpers add to the active scene, so the test relies on the level being the
             // active scene already while its builder runs.
             AddFloor();
             AddObstacle({0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
             AddAgent("Bot", {-5.0f, 0.0f, 0.0f});
         }},
    });
    LogCapture log;
    runtime.OpenScene(0);
    EXPECT_FALSE(navigation.HasMesh());
    // A scene load with no surfaces passes quietly, whereas an explicit Rebuild without any is
    // reported as an error.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << "a scene with nothing to walk on is no error";

    runtime.LoadScene(1);
    // A scene asked for with LoadScene is in place after the next step, so the mesh is looked at
    // after it.
    runtime.Step(kDt);
    ASSERT_TRUE(navigation.HasMesh());
    // The agent was created inside the scene builder, so it has to be looked up here.
    auto* agent = GetScene().FindObjectOfType<Engine::NavMeshAgent>();
    ASSERT_NE(agent, nullptr);
    ASSERT_TRUE(agent->SetDestination({5.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(RunUntil(10.0f, [&] { return agent->GetRemainingDistance() < 0.5f; }));

    runtime.LoadScene(0);
    runtime.Step(kDt);
    // The level's mesh must go with its scene, or agents could walk on ground that is no longer
    // there.
    EXPECT_FALSE(navigation.HasMesh());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(Navigation, ReportsAnErrorWhenNothingIsWalkable) {
    Engine::NavMeshAgent& agent = AddAgent("Bot", {0.0f, 0.0f, 0.0f});
    {
        LogCapture log;
        EXPECT_FALSE(navigation.Rebuild());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "no walkable surface"));
    }
    // Obstacles that cover the whole floor leave nothing either.
    AddFloor(4.0f);
    // The box is 5 wide on a floor of 4, so it reaches 0.5 past the edge on each side. There is a
    // surface this time, hence the different message.
    AddObstacle({0.0f, 0.0f, 0.0f}, {5.0f, 1.0f, 5.0f});
    {
        LogCapture log;
        EXPECT_FALSE(navigation.Rebuild());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "no walkable ground is left"));
    }
    EXPECT_FALSE(navigation.HasMesh());
    EXPECT_TRUE(agent.SetDestination({1.0f, 0.0f, 0.0f})) << "kept until there is a mesh";
    RunSeconds(0.5f);
    EXPECT_EQ(agent.GetTransform().GetPosition(), glm::vec3(0.0f));
}

TEST_F(Navigation, RefusesSurfacesTooFarApartForOneGrid) {
    AddFloor();
    for (float x : {1e30f, 3e38f}) {  // the second is so far out that the width is endless
        Engine::GameObject& far = GetScene().CreateObject("Far");
        far.GetTransform().SetPosition({x, 0.0f, 0.0f});
        far.AddComponent<Engine::NavMeshSurface>(glm::vec3(0.0f), glm::vec3(1.0f));
        LogCapture log;
        EXPECT_FALSE(navigation.Rebuild()) << x;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "the walkable area is too large")) << x;
        // The far surface now stretches the area towards negative x, which has to be refused just
        // the same.
        far.GetTransform().SetPosition({-x, 0.0f, 0.0f});
        EXPECT_FALSE(navigation.Rebuild()) << -x;
        GetScene().Destroy(far);
        // The far surface is destroyed and a frame passes, so the next round starts with the floor
        // alone. The final Rebuild shows that earlier refusals do not stop a later build.
        runtime.Step(kDt);
    }
    EXPECT_TRUE(navigation.Rebuild());
}

TEST_F(Navigation, RefusesAnAgentTooLargeForItsCells) {
    AddFloor();
    // One value is finite and the other is not, so a check for infinity alone would let the first
    // through.
    for (float size : {1e30f, std::numeric_limits<float>::infinity()}) {
        Engine::NavigationSettings settings;
        settings.agentHeight = size;
        navigation.SetSettings(settings);
        LogCapture log;
        EXPECT_FALSE(navigation.Rebuild()) << size;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "too large for cells")) << size;
    }
}

TEST_F(Navigation, WalksUpOntoARaisedSurfaceOnlyWhereTheStepIsLowEnough) {
    AddFloor();
    Engine::GameObject& step = GetScene().CreateObject("Step");
    // The step's top is at 0.15 + 0.15 = 0.3 and the ledge's at 1 + 1 = 2. Both are surfaces, so
    // both can be destinations, but only the first can be climbed to from the floor.
    step.GetTransform().SetPosition({5.0f, 0.15f, 0.0f});
    step.AddComponent<Engine::NavMeshSurface>(glm::vec3(0.0f), glm::vec3(4.0f, 0.3f, 4.0f));
    Engine::GameObject& ledge = GetScene().CreateObject("Ledge");
    ledge.GetTransform().SetPosition({-5.0f, 1.0f, 0.0f});
    ledge.AddComponent<Engine::NavMeshSurface>(glm::vec3(0.0f), glm::vec3(4.0f, 2.0f, 4.0f));
    Engine::NavMeshAgent& agent = AddAgent("Bot", {0.0f, 0.0f, 0.0f});
    ASSERT_TRUE(navigation.Rebuild());

    ASSERT_TRUE(agent.SetDestination({5.0f, 0.3f, 0.0f}));
    EXPECT_TRUE(RunUntil(10.0f, [&] { return agent.GetRemainingDistance() < 0.5f; }));
    EXPECT_NEAR(agent.GetTransform().GetPosition().y, 0.3f, 0.05f);

    ASSERT_TRUE(agent.SetDestination({-5.0f, 2.0f, 0.0f}));
    RunSeconds(8.0f);
    // The agent began this walk on the step at 0.3, so a height under 0.05 also shows that it came
    // down to the floor again.
    EXPECT_LT(agent.GetTransform().GetPosition().y, 0.05f) << "a 2 m ledge is too high to climb";
}

TEST_F(Navigation, MakesRoomForMoreAgentsThanWereThereWhenItWasBuilt) {
    AddFloor();
    ASSERT_TRUE(navigation.Rebuild());
    std::vector<Engine::NavMeshAgent*> agents;
    for (int i = 0; i < 100; ++i) {
        // Ten rows of ten, 1.8 apart, from -9 to 7.2. Each goal lies 1.5 to the right, which is
        // short of the next start and, at 8.7 at most, still on the floor that ends at 10.
        const glm::vec3 start(-9.0f + 1.8f * static_cast<float>(i % 10), 0.0f,
                              -9.0f + 1.8f * static_cast<float>(i / 10));
        agents.push_back(&AddAgent("Bot", start));
        ASSERT_TRUE(agents.back()->SetDestination(start + glm::vec3(1.5f, 0.0f, 0.0f)));
    }
    std::vector<glm::vec3> starts;
    for (const Engine::NavMeshAgent* a : agents) {
        starts.push_back(a->GetTransform().GetPosition());
    }
    RunSeconds(2.0f);
    for (std::size_t i = 0; i < agents.size(); ++i) {
        EXPECT_TRUE(agents[i]->IsOnNavMesh()) << "agent " << i;
        // At least 1.2 of the 1.5 units must be covered, so an agent that was given no place in
        // the crowd would fail here.
        EXPECT_GT(glm::distance(agents[i]->GetTransform().GetPosition(), starts[i]), 1.2f)
            << "agent " << i;
    }
}
