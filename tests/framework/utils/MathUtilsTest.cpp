/*
 * Checks two angle conversions in degrees against tables of hand-worked results, including whole
 * turns and angles beyond one turn.
 */
#include "framework/utils/MathUtils.h"

#include <gtest/gtest.h>

using Template::Scripts::Utils::MathUtils;

namespace {

struct AngleCase {
    float angle;
    float expected;
};

}  // namespace

TEST(MathUtils, WrapAngleFoldsPositiveAnglesIntoTheUpperHalf) {
    // Whole turns go first, then 360 is taken from results above 180: 190 becomes -170. Negative
    // angles just lose whole turns, so -190 stays.
    const AngleCase cases[] = {
        {190.0f, -170.0f}, {370.0f, 10.0f},    {540.0f, 180.0f},  {180.0f, 180.0f},
        {360.0f, 0.0f},    {-190.0f, -190.0f}, {-370.0f, -10.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(MathUtils::WrapAngle(c.angle), c.expected) << c.angle;
    }
}

TEST(MathUtils, UnwrapAngleTurnsNegativeAnglesPositive) {
    // Just negative angles change: -450 leaves -90 and becomes 270, while -360 leaves 0 and
    // becomes 360.
    const AngleCase cases[] = {
        {-90.0f, 270.0f}, {-360.0f, 360.0f}, {450.0f, 450.0f}, {-450.0f, 270.0f}, {0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(MathUtils::UnwrapAngle(c.angle), c.expected) << c.angle;
    }
}
