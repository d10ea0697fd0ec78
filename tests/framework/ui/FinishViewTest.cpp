/*
 * Checks that a finish view shows at once, animates in, and comes to rest on exactly the colour
 * and scale it was made with. The fixture wires one view without a handler, and each test calls
 * Show and then runs frames for the tweens to play.
 */
#include "framework/ui/FinishView.h"

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using Template::Scripts::UI::WinLose::FinishView;

constexpr float kFrame = 1.0f / 60.0f;

// A view as the level data makes one: a backdrop over the screen and a card standing on it.
class FinishViewTest : public ::testing::Test {
protected:
    // The backdrop's alpha of 0.6 and the card's scale of 1 are the resting values to return to.
    FinishViewTest() {
        view.AddComponent<Engine::RectTransform>();
        backdrop.color = {0.0f, 0.0f, 0.0f, 0.6f};
        card.AddComponent<Engine::RectTransform>();
        card.AddComponent<Engine::Image>();
        finish._view = view;
        view.SetActive(false);
    }

    // Declared first, because the members below are references into it and are set up in this
    // order.
    Engine::Runtime runtime;
    Engine::TweenManager& tweens = runtime.AddSubsystem<Engine::TweenManager>();
    Engine::Scene& scene = runtime.OpenEmptyScene();
    FinishView& finish = scene.CreateObject("Success").AddComponent<FinishView>();
    Engine::GameObject& view = scene.CreateObject("View");
    Engine::Image& backdrop = view.AddComponent<Engine::Image>();
    Engine::GameObject& card = scene.CreateObject("Card", &view.GetTransform());
};

}  // namespace

TEST_F(FinishViewTest, TheViewFadesAndPopsInAndEndsExactlyAsItWasMade) {
    finish.Show(false, 0);
    EXPECT_TRUE(view.IsActiveSelf()) << "shown at once";
    runtime.Step(kFrame);
    EXPECT_LT(backdrop.color.a, 0.3f);
    EXPECT_LT(card.GetTransform().GetLocalScale().x, 0.8f);
    runtime.RunFrames(60, kFrame);
    EXPECT_EQ(backdrop.color.a, 0.6f);
    EXPECT_EQ(card.GetTransform().GetLocalScale(), glm::vec3(1.0f));

    // The third Show comes two frames into the second animation. If it took the half-faded values
    // as the resting ones, the view would end too faint and too small.
    finish.Show(false, 0);
    runtime.RunFrames(2, kFrame);
    finish.Show(false, 0);
    runtime.RunFrames(60, kFrame);
    EXPECT_EQ(backdrop.color.a, 0.6f) << "a second show in the middle ends the same";
    EXPECT_EQ(card.GetTransform().GetLocalScale(), glm::vec3(1.0f));
}
