/*
 * Runs an image fade on the fixture's box and checks both ways it can finish: by reaching its
 * target alpha or by losing the image halfway.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"

using namespace Engine;

TEST_F(TweenTest, FadeImageFadesOnlyTheAlphaOfItsColour) {
    auto& image = box.AddComponent<Image>();
    image.color = {0.2f, 0.4f, 0.6f, 1.0f};
    int completions = 0;
    Tween::FadeImage(image, 0.0f, 0.5f).OnComplete([&] { ++completions; });

    Frames(15);
    EXPECT_GT(image.color.a, 0.0f);
    EXPECT_LT(image.color.a, 1.0f);
    Frames(15);
    // The comparison has no tolerance, so the finished fade must land exactly on alpha 0.
    EXPECT_EQ(image.color, glm::vec4(0.2f, 0.4f, 0.6f, 0.0f));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, FadeImageEndsQuietlyWhenTheImageIsDestroyed) {
    auto& image = box.AddComponent<Image>();
    int completions = 0;
    Tween::FadeImage(image, 0.0f, 0.5f).OnComplete([&] { ++completions; });
    Frames(5);

    scene.Destroy(box);
    Frames(60);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.GetPlayingCount(), 0u);
}
