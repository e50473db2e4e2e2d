/*
 * Checks the seeded random source: integer ranges leave out their upper bound, float ranges may
 * reach it, and reseeding replays the same mix of calls.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

using namespace mm;

TEST(RandomTest, IntegerRangesExcludeTheUpperBound) {
    Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(0, 4);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 4u);
    // An empty or reversed range gives back its first argument instead of failing: (5, 3) yields
    // 5.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 3), 5);
    EXPECT_EQ(Random::Range(-3, -2), -3);
}

TEST(RandomTest, FloatRangesIncludeBothBounds) {
    Random::Seed(7);
    for (int i = 0; i < 2000; ++i) {
        float v = Random::Range(0.25f, 0.5f);
        ASSERT_GE(v, 0.25f);
        ASSERT_LE(v, 0.5f);
    }
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomTest, SeedingRepeatsTheSequence) {
    Random::Seed(42);
    int a = Random::Range(0, 1000000);
    float b = Random::Value();
    // The calls after reseeding must come in the same order as before.
    Random::Seed(42);
    EXPECT_EQ(Random::Range(0, 1000000), a);
    EXPECT_EQ(Random::Value(), b);
}
