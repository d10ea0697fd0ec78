/*
 * Switches an animator and its object off and on in turn and checks that the animator counts as
 * active only when both are on, and that its parameters outlast being disabled.
 */
#include "engine/core/Animator.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"

TEST(Animator, HasAnEnabledFlagOfItsOwnAndKeepsItsParametersWhileDisabled) {
    Engine::Runtime runtime;
    Engine::Scene& scene = runtime.OpenEmptyScene();
    Engine::GameObject& bot = scene.CreateObject("Bot");
    Engine::Animator& animator = bot.AddComponent<Engine::Animator>();
    animator.SetFloat("State", 0.3f);
    EXPECT_TRUE(animator.IsEnabled());
    EXPECT_TRUE(animator.IsActiveAndEnabled());
    EXPECT_FALSE(animator.IsScripted());

    animator.SetEnabled(false);
    // A frame passes while the animator is off, so a reset made during stepping would show.
    runtime.Step(1.0f / 60.0f);
    EXPECT_FALSE(animator.IsActiveAndEnabled());
    EXPECT_EQ(animator.GetFloat("State"), 0.3f);

    // Like a behaviour's flag, it is apart from its object's activity.
    bot.SetActive(false);
    animator.SetEnabled(true);
    // The animator's own flag is on again, but its object is still inactive.
    EXPECT_FALSE(animator.IsActiveAndEnabled());
    bot.SetActive(true);
    EXPECT_TRUE(animator.IsActiveAndEnabled());
}
