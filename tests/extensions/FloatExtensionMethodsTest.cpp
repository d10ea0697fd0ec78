/*
 * Checks the float helpers with tables of inputs and expected results, where the loops print the
 * input so that a broken row can be found. The first table holds the helpers as plain function
 * pointers and runs them through one loop, which works because those helpers take one float and
 * return one. Rounding, clamping and the zero tests have other signatures, so they are called by
 * name. The rows dwell on the edges: wrap limits, ties, NaN, values outside the int range and
 * crossed bounds.
 */
#include "extensions/FloatExtensionMethods.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using MCorvelUtils::ExtensionMethods::FloatExtensionMethods;

namespace {
// The pointer in apply does two jobs: the loop calls it, and also compares it with Wrap1 and
// GetFraction to choose an extra check.
struct FloatCase {
    const char* operation;
    float (*apply)(float);
    float input;
    float expected;
};
}  // namespace

TEST(FloatExtensionMethods, WrapsLimitsAndTakesFractions) {
    const FloatCase cases[] = {
        {"Wrap180", FloatExtensionMethods::Wrap180, 540.0f, 180.0f},
        {"Wrap180", FloatExtensionMethods::Wrap180, 190.0f, -170.0f},
        {"Wrap180", FloatExtensionMethods::Wrap180, -540.0f, -180.0f},
        {"Wrap180", FloatExtensionMethods::Wrap180, -190.0f, 170.0f},
        {"Wrap180", FloatExtensionMethods::Wrap180, 180.0f, 180.0f},
        {"Wrap180", FloatExtensionMethods::Wrap180, 360.0f, 0.0f},
        {"Wrap180", FloatExtensionMethods::Wrap180, 725.5f, 5.5f},
        {"Wrap1", FloatExtensionMethods::Wrap1, -0.25f, 0.75f},
        {"Wrap1", FloatExtensionMethods::Wrap1, 1.25f, 0.25f},
        {"Wrap1", FloatExtensionMethods::Wrap1, 1.0f, 0.0f},
        {"Wrap1", FloatExtensionMethods::Wrap1, -3.0f, 0.0f},
        // One below zero by less than the float step at 1 would otherwise give 1.
        {"Wrap1", FloatExtensionMethods::Wrap1, -1e-9f, 0.0f},
        {"GetFraction", FloatExtensionMethods::GetFraction, -1.25f, 0.75f},
        {"GetFraction", FloatExtensionMethods::GetFraction, 2.75f, 0.75f},
        {"GetFraction", FloatExtensionMethods::GetFraction, 3.0f, 0.0f},
        {"GetFraction", FloatExtensionMethods::GetFraction, -1e-9f, 0.0f},
        {"Clamp01", FloatExtensionMethods::Clamp01, 1.5f, 1.0f},
        {"Clamp01", FloatExtensionMethods::Clamp01, -0.5f, 0.0f},
        {"Clamp01", FloatExtensionMethods::Clamp01, 0.25f, 0.25f},
        {"Absolute", FloatExtensionMethods::Absolute, -2.5f, 2.5f},
    };
    for (const auto& c : cases) {
        const float result = c.apply(c.input);
        EXPECT_FLOAT_EQ(result, c.expected) << c.operation << "(" << c.input << ")";
        // EXPECT_FLOAT_EQ lets a few units in the last place pass, so the open upper end of the
        // range 0 to 1 gets its own strict check.
        if (c.apply == FloatExtensionMethods::Wrap1 ||
            c.apply == FloatExtensionMethods::GetFraction) {
            EXPECT_LT(result, 1.0f) << c.operation << "(" << c.input << ")";
        }
    }
}

TEST(FloatExtensionMethods, RoundToIntSendsHalvesToTheEvenNeighbour) {
    // A tie goes to the even side, so 1.5 and 2.5 both give 2. NaN gives 0, and 3e9, which an int
    // cannot hold, stops at the int maximum; a bare cast would be undefined for both.
    const struct {
        float input;
        int expected;
    } cases[] = {
        {0.5f, 0},
        {1.5f, 2},
        {2.5f, 2},
        {-0.5f, 0},
        {-1.5f, -2},
        {-2.5f, -2},
        {2.49f, 2},
        {2.51f, 3},
        {-2.51f, -3},
        {7.0f, 7},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {3e9f, std::numeric_limits<int>::max()},
        {-3e9f, std::numeric_limits<int>::min()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FloatExtensionMethods::RoundToInt(c.input), c.expected) << c.input;
    }
}

TEST(FloatExtensionMethods, ClampGivesMinFirstWhenTheBoundsCross) {
    EXPECT_FLOAT_EQ(FloatExtensionMethods::Clamp(5.0f, 0.0f, 2.0f), 2.0f);
    EXPECT_FLOAT_EQ(FloatExtensionMethods::Clamp(-5.0f, 0.0f, 2.0f), 0.0f);
    // With min 2 above max 1, the value 1.5 is under the minimum and over the maximum at once. The
    // answer 2 shows that the minimum wins.
    EXPECT_FLOAT_EQ(FloatExtensionMethods::Clamp(0.5f, 2.0f, 1.0f), 2.0f);
    EXPECT_FLOAT_EQ(FloatExtensionMethods::Clamp(1.5f, 2.0f, 1.0f), 2.0f);
}

TEST(FloatExtensionMethods, OnlyAnExactZeroEqualsZero) {
    // Two result columns are needed because the helpers are not opposites: the smallest denormal
    // and NaN get false from both.
    const struct {
        float input;
        bool isZero;
        bool notZero;
    } cases[] = {
        {0.0f, true, false},
        {-0.0f, true, false},
        {std::numeric_limits<float>::denorm_min(), false, false},
        {1e-30f, false, true},
        {-1e-30f, false, true},
        {std::numeric_limits<float>::quiet_NaN(), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FloatExtensionMethods::IsEqualToZero(c.input), c.isZero) << c.input;
        EXPECT_EQ(FloatExtensionMethods::NotEqualToZero(c.input), c.notZero) << c.input;
    }
}
