/*
 * Checks how an image limits its fill amount and how it takes its size from its picture, both on a
 * screen of 1080 by 1920 pixels.
 */
#include "engine/ui/Image.h"

#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/decoders/Picture.h"

using Engine::Image;

class ImageTest : public UiFixture {};

TEST_F(ImageTest, FillAmountStaysBetweenZeroAndOne) {
    struct Case {
        float given;
        float kept;
    };
    // NaN compares false with both limits of a range, so it needs a row of its own and must end up
    // as 0.
    const Case cases[] = {
        {0.25f, 0.25f},
        {-0.5f, 0.0f},
        {1.5f, 1.0f},
        {1.0f, 1.0f},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    Image& image = MakeElement<Image>("Bar", MakeCanvas("Canvas"), {0, 0, 10, 10});
    EXPECT_EQ(image.GetFillAmount(), 1.0f);
    for (const Case& c : cases) {
        image.SetFillAmount(c.given);
        EXPECT_EQ(image.GetFillAmount(), c.kept) << c.given;
    }
}

TEST_F(ImageTest, SetNativeSizeGivesThePicturesPixelSize) {
    Engine::Canvas& canvas = MakeCanvas("Canvas");
    Image& image = MakeElement<Image>("Icon", canvas, {0, 0, 10, 10});
    auto* layout = image.GetRectTransform();
    ASSERT_NE(layout, nullptr);
    layout->anchorMin = {0.5f, 0.5f};
    layout->anchorMax = {1.0f, 1.0f};  // a stretched element loses its stretch
    layout->pivot = {0.5f, 0.5f};
    layout->anchoredPosition = {0, 0};

    image.SetNativeSize();  // no picture: nothing changes
    // Anchors from 0.5 to 1 span half of 1080, which adds 540 to the width of 10 given to
    // MakeElement.
    EXPECT_EQ(layout->GetScreenRect().width, 10.0f + 540.0f);

    image.picture = std::make_shared<const Engine::Picture>(64, 32);
    image.SetNativeSize();
    const Engine::Rect onScreen = layout->GetScreenRect();
    EXPECT_EQ(onScreen.GetSize(), glm::vec2(64, 32));
    // The centre (540, 960) is the point of anchorMin, half the screen each way; collapsing onto
    // anchorMax would give (1080, 1920).
    EXPECT_EQ(onScreen.GetCenter(), glm::vec2(540, 960));
}
