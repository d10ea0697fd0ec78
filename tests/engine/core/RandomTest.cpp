/*
 * Checks that reseeding repeats the number sequence and that integer ranges include the lower
 * bound and exclude the upper.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"

TEST(Random, SameSeedGivesTheSameNumbersAndRangesKeepTheirBounds) {
    Engine::Random::InitState(42);
    std::vector<float> first;
    for (int i = 0; i < 5; ++i) {
        first.push_back(Engine::Random::Value());
    }
    Engine::Random::InitState(42);
    for (float f : first) {
        EXPECT_EQ(Engine::Random::Value(), f);
    }
    bool sawLow = false;
    bool sawHigh = false;
    // Range(2, 5) can give 2, 3 or 4, so 2000 draws are ample to meet both ends.
    for (int i = 0; i < 2000; ++i) {
        int v = Engine::Random::Range(2, 5);
        ASSERT_GE(v, 2);
        ASSERT_LT(v, 5) << "the upper bound is excluded";
        sawLow |= v == 2;
        sawHigh |= v == 4;
        float f = Engine::Random::Value();
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty range gives back its bound.
    EXPECT_EQ(Engine::Random::Range(3, 3), 3);
}
