/*
 * Checks the easing curves as pure functions from a time share to a progress share, and the parser
 * that turns a curve's name into its enum value. The curves are tested from three sides: exact
 * ends for the whole enum range, hand-checked values in the middle, and the extremes found by
 * sampling. No tween or scene is needed, since each call depends on its arguments alone.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using mm::Ease;
using mm::EaseValue;

// The loop runs from enum value 0 up to InOutBounce, so a curve added after that one is not
// covered until the bound is moved. The comparison is exact, since a tween must land on its end
// value, and times outside 0 to 1 are clamped: -0.5 gives 0 and 1.5 gives 1.
TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        auto ease = static_cast<Ease>(i);
        EXPECT_EQ(EaseValue(ease, 0), 0.0f) << i;
        EXPECT_EQ(EaseValue(ease, 1), 1.0f) << i;
        EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f) << i;
        EXPECT_EQ(EaseValue(ease, 1.5f), 1.0f) << i;
    }
}

TEST(Ease, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Two traced by hand: InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625, and InBack at 0.5 is 2.70158
    // * 0.125 - 1.70158 * 0.25 = -0.0876975. The In and Out forms mirror each other, so the bounce
    // pair adds up to 1.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InSine, 0.5f, 0.29289f},     {Ease::OutSine, 0.5f, 0.70711f},
        {Ease::InOutSine, 0.5f, 0.5f},      {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},  {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},  {Ease::OutElastic, 0.5f, 1.015625f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(Ease, BackAndElasticOvershoot) {
    struct Case {
        Ease ease;
        float lowest;
        float highest;
    };
    // Back with the standard 1.70158 swings 10 % past its ends.
    const Case cases[] = {
        {Ease::OutBack, 0.0f, 1.1f},
        {Ease::InBack, -0.1f, 1.0f},
        {Ease::OutQuad, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        // Each starts at the opposite end, so the samples themselves set both extremes.
        float low = 1, high = 0;
        for (int i = 0; i <= 10000; ++i) {
            float v = EaseValue(c.ease, i / 10000.0f);
            low = std::min(low, v);
            high = std::max(high, v);
        }
        EXPECT_NEAR(low, c.lowest, 2e-3f) << static_cast<int>(c.ease);
        EXPECT_NEAR(high, c.highest, 2e-3f) << static_cast<int>(c.ease);
    }
    float elasticHigh = 0;
    for (int i = 0; i <= 1000; ++i)
        elasticHigh = std::max(elasticHigh, EaseValue(Ease::OutElastic, i / 1000.0f));
    // Only a lower bound is asked of the elastic curve: its first swing must pass the target by
    // more than a fifth.
    EXPECT_GT(elasticHigh, 1.2f);
}

TEST(Ease, ParsesNamesInEitherOrder) {
    struct Case {
        const char* name;
        bool isKnown;
        Ease expected;
    };
    // A name needs one curve and one direction, in either order. Lower case, a direction without a
    // curve, and a surplus part are all refused, and the output is then still Linear.
    const Case cases[] = {
        {"Linear", true, Ease::Linear},           {"OutBack", true, Ease::OutBack},
        {"BackOut", true, Ease::OutBack},         {"SineInOut", true, Ease::InOutSine},
        {"InOutBounce", true, Ease::InOutBounce}, {"QuadIn", true, Ease::InQuad},
        {"InSine", true, Ease::InSine},           {"OutElastic", true, Ease::OutElastic},
        {"outback", false, Ease::Linear},         {"", false, Ease::Linear},
        {"InOut", false, Ease::Linear},           {"BackOutIn", false, Ease::Linear},
    };
    for (const Case& c : cases) {
        Ease ease = Ease::Linear;
        EXPECT_EQ(mm::TryParseEase(c.name, ease), c.isKnown) << c.name;
        EXPECT_EQ(ease, c.expected) << c.name;
    }
}
