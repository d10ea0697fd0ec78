/*
 * Draws many random colours for two lower limits and checks that alpha is exactly 1 and the other
 * channels stay between the limit and 1.
 */
#include "extensions/ColorExtensionMethods.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"

using MUtils::ExtensionMethods::ColorExtensionMethods;

TEST(ColorExtensionMethods, MakeRandomColorIsOpaqueAndWithinTheLimits) {
    // A fixed seed keeps the draws the same from run to run, which the checks for reaching both
    // limits rely on.
    Engine::Random::InitState(5);
    for (float minClamp : {0.0f, 0.4f}) {
        bool reachedFull = false;
        bool reachedMin = false;
        for (int i = 0; i < 200; ++i) {
            const glm::vec4 c =
                ColorExtensionMethods::MakeRandomColor({0.2f, 0.2f, 0.2f, 0.2f}, minClamp);
            EXPECT_EQ(c.a, 1.0f);
            for (int k = 0; k < 3; ++k) {
                EXPECT_GE(c[k], minClamp);
                EXPECT_LE(c[k], 1.0f);
                reachedFull |= c[k] == 1.0f;
                reachedMin |= c[k] == minClamp;
            }
        }
        // Three times a unit vector mostly leaves the range: many channels sit on a limit.
        EXPECT_TRUE(reachedFull) << minClamp;
        EXPECT_TRUE(reachedMin) << minClamp;
    }
}
