/*
 * Checks the frame rate readout: the text it formats, the smoothing of the frame time, and the
 * label it hands to the UI pass. The readout is off until SetEnabled, so the scene tests enable it
 * and then step frames of a chosen length.
 */
#include "framework/utils/FPSDisplay.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/ui/Gui.h"

using Template::Scripts::Utils::FPSDisplay;

namespace {
class FPSDisplayScene : public ::testing::Test {
protected:
    void SetUp() override {
        runtime.GetServices().GetScreen().SetSize(1080, 1920);
        // Drops labels left in the list, so that a test finds only those of its own frames.
        runtime.GetServices().Get<Engine::Gui>().Clear();
    }

    Engine::Runtime runtime;
    Engine::Scene& scene = runtime.OpenEmptyScene();
    FPSDisplay& display = scene.CreateObject("Readout").AddComponent<FPSDisplay>();
};
}  // namespace

TEST(FPSDisplay, FormatLabelShowsMillisecondsAndWholeFramesPerSecond) {
    const struct {
        float deltaTime;
        const char* expected;
    } cases[] = {
        {1.0f / 60.0f, "16.7 ms (60 fps)"},
        {1.0f / 30.0f, "33.3 ms (30 fps)"},
        {0.25f, "250.0 ms (4 fps)"},
        // 2.5 frames per second: halves round away from zero.
        {0.4f, "400.0 ms (3 fps)"},
        {0.00005f, "0.1 ms (20000 fps)"},
        {0.0f, "0.0 ms (Infinity fps)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FPSDisplay::FormatLabel(c.deltaTime), c.expected) << c.deltaTime;
    }
}

// While off it neither measures nor draws: after three frames the time is still 0 and the label is
// empty.
TEST_F(FPSDisplayScene, StaysOffUntilEnabled) {
    runtime.RunFrames(3, 1.0f / 60.0f);
    EXPECT_FALSE(display.IsEnabled());
    EXPECT_EQ(display.deltaTime, 0.0f);
    EXPECT_EQ(display.GetLabel(), "");
    EXPECT_TRUE(runtime.GetServices().Get<Engine::Gui>().GetLabels().empty());
}

TEST_F(FPSDisplayScene, SmoothsTheUnscaledFrameTimeOnceEnabled) {
    runtime.Step(1.0f / 60.0f);
    display.SetEnabled(true);
    // At half speed a scaled frame of 0.1 s would count as 0.05 and give 0.005 below.
    runtime.GetServices().GetClock().SetTimeScale(0.5f);
    runtime.Step(0.1f);
    // Each frame moves the value a tenth of the way to the new time: 0 + 0.1 × 0.1 = 0.01, then
    // 0.01 + 0.1 × 0.09 = 0.019. That is 19.0 ms, and 1 / 0.019 = 52.6 rounds to 53 fps.
    EXPECT_FLOAT_EQ(display.deltaTime, 0.01f);
    runtime.Step(0.1f);
    EXPECT_FLOAT_EQ(display.deltaTime, 0.019f);
    runtime.GetServices().GetClock().SetTimeScale(1.0f);
    EXPECT_EQ(display.GetLabel(), "19.0 ms (53 fps)");
}

TEST_F(FPSDisplayScene, LaysTheLabelOutAlongTheTopOfTheScreen) {
    runtime.Step(1.0f / 60.0f);
    display.SetEnabled(true);
    runtime.Step(1.0f / 60.0f);
    EXPECT_EQ(display.GetFontSize(), 38);
    // The y axis runs upwards: 1882 + 38 = 1920, so the label ends at the top edge.
    EXPECT_EQ(display.GetLabelRect(), (Engine::Rect{0.0f, 1882.0f, 1080.0f, 38.0f}));
    EXPECT_EQ(FPSDisplay::kLabelColor, glm::vec4(0.0f, 0.0f, 0.5f, 1.0f));
}

TEST_F(FPSDisplayScene, AsksForItsLabelInTheFramesUiPass) {
    runtime.Step(1.0f / 60.0f);
    display.SetEnabled(true);
    runtime.Step(0.1f);
    const std::vector<Engine::GuiLabel>& labels =
        runtime.GetServices().Get<Engine::Gui>().GetLabels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "10.0 ms (100 fps)");
    EXPECT_EQ(labels[0].rect, (Engine::Rect{0.0f, 1882.0f, 1080.0f, 38.0f}));
    EXPECT_EQ(labels[0].color, glm::vec4(0.0f, 0.0f, 0.5f, 1.0f));
    EXPECT_EQ(labels[0].fontSize, 38.0f);
}
