/*
 * Attaches four components to scene objects, runs a few frames and checks that the objects are
 * left as they were. The components have no effect of their own here; one of them is used to find
 * an object from its parent.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "framework/utils/BotDisable.h"
#include "framework/utils/ClearPrefs.h"
#include "framework/utils/Hammer.h"
#include "framework/utils/RestartSceneUtilSystem.h"

TEST(MarkerComponents, RideOnSceneObjectsWithoutDoingAnything) {
    Engine::Runtime runtime;
    Engine::Scene& scene = runtime.OpenEmptyScene();
    Engine::GameObject& bot = scene.CreateObject("Bot");
    bot.AddComponent<BotDisable>();
    Engine::GameObject& hammer = scene.CreateObject("Hammer", &bot.GetTransform());
    hammer.AddComponent<Hammer>();
    Engine::GameObject& tools = scene.CreateObject("Tools");
    tools.AddComponent<Template::Scripts::Utils::RestartSceneUtilSystem>();
    tools.AddComponent<Template::Scripts::Utils::ClearPrefs>();
    runtime.RunFrames(3, 1.0f / 60.0f);
    EXPECT_EQ(bot.GetComponentInChildren<Hammer>(), hammer.GetComponent<Hammer>());
    EXPECT_EQ(hammer.GetTransform().GetLocalPosition(), glm::vec3(0.0f));
    EXPECT_TRUE(hammer.IsActiveSelf());
    // Two components were added and two are counted, so the object's transform is not in the list.
    EXPECT_EQ(tools.GetAllComponents().size(), 2u);
}
