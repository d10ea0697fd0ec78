/*
 * Draws many picks from a seeded picker and checks their range, that neighbours differ and that
 * each variant turns up.
 */
#include "engine/audio/VariantPicker.h"

#include <set>

#include <gtest/gtest.h>

TEST(VariantPicker, NeverPicksTheSameVariantTwiceInARowAndPicksEveryOne) {
    for (const int count : {2, 3, 5}) {
        SCOPED_TRACE(count);
        Engine::VariantPicker picker(7);
        std::set<int> seen;
        // Lies outside the valid range, so the first pick cannot clash with it.
        int last = -1;
        for (int i = 0; i < 1000; ++i) {
            const int pick = picker.Next(count);
            ASSERT_GE(pick, 0);
            ASSERT_LT(pick, count);
            ASSERT_NE(pick, last);
            seen.insert(pick);
            last = pick;
        }
        EXPECT_EQ(static_cast<int>(seen.size()), count);
    }
}

TEST(VariantPicker, OneVariantIsAlwaysTheFirst) {
    Engine::VariantPicker picker;
    EXPECT_EQ(picker.Next(1), 0);
    EXPECT_EQ(picker.Next(1), 0);
    // An empty set also gives index 0 and does not fail.
    EXPECT_EQ(picker.Next(0), 0);
}
