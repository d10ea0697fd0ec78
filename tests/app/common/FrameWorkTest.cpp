/*
 * Runs MeasureFrameWork on the game's own scenes and checks both outcomes: a timed run whose
 * problem is empty, and a refusal that names its cause and counts no frames.
 */
#include "app/common/FrameWork.h"

#include <string>

#include <gtest/gtest.h>

namespace {

const std::string kAssets = WALLSMASH_SOURCE_DIR "/assets";

TEST(FrameWork, TimesTheFramesOfALevelPlayedByTheBuiltInPlayer) {
    const Wallsmash::FrameWork work = Wallsmash::MeasureFrameWork(kAssets, 1, 120);
    EXPECT_EQ(work.problem, "");
    EXPECT_EQ(work.frames, 120);
    EXPECT_GT(work.seconds, 0.0);
}

TEST(FrameWork, SaysWhyNothingWasTimed) {
    struct Case {
        std::string assets;
        int buildIndex;
        std::string named;  // what the problem names
    };
    const Case cases[] = {
        {kAssets, 99, "no scene 99"},
        {kAssets, -1, "no scene -1"},
        {WALLSMASH_SOURCE_DIR "/no-such-folder", 1, "build.json"},
    };
    for (const Case& c : cases) {
        const Wallsmash::FrameWork work = Wallsmash::MeasureFrameWork(c.assets, c.buildIndex, 10);
        // The named text may stand anywhere in a longer message, since find gives npos only when
        // it is absent.
        EXPECT_NE(work.problem.find(c.named), std::string::npos) << work.problem;
        EXPECT_EQ(work.frames, 0) << c.named;
    }
}

}  // namespace
