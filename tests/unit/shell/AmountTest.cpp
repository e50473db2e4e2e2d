/*
 * Checks Helper's arithmetic on amounts held as a value and a unit, where each unit step is a
 * factor of 1000: {1.5, 1} is 1500 plain units. Most of it is table driven: a case is copied into
 * locals, because the helpers write results through their parameters, and the outcome goes to
 * ExpectAmount. The tables cover adding, subtracting, moving between units, ratios and
 * comparisons, with amounts that are not normalised among them.
 */
#include "engine/core/Log.h"
#include "src/shell/Helper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace mm;

namespace {

struct Amount {
    double value;
    int unit;
};

// The unit must match exactly, since {1000, 0} and {1, 1} are the same amount in different forms.
// The value may differ by 1e-9, scaled up for values above 1, so 3000 allows 3e-6.
void ExpectAmount(Amount actual, Amount expected) {
    EXPECT_EQ(actual.unit, expected.unit);
    EXPECT_NEAR(actual.value, expected.value, 1e-9 * std::max(1.0, std::fabs(expected.value)));
}

TEST(AmountTest, AddValue) {
    struct Case {
        Amount start, add;
        double times;
        Amount expected;
    } cases[] = {
        {{999.5, 0}, {1, 0}, 1, {1.0005, 1}},
        {{1, 1}, {1, 0}, 1, {1.001, 1}},
        {{0, 0}, {5, 2}, 1, {5, 2}},
        {{10, 1}, {2, 1}, 3, {16, 1}},
        {{1000, 0}, {0, 0}, 1, {1000, 0}},  // exactly 1000 stays
        {{999, 0}, {1, 0}, 1, {1000, 0}},
        {{500, 2}, {600, 2}, 1, {1.1, 3}},
        {{2, 0}, {3, 4}, 1, {3.000000000002, 4}},
        {{1, 3}, {1, 0}, 1, {1.000000001, 3}},
    };
    // The added value is multiplied by `times` first: 10 + 2 x 3 gives 16. A sum above 1000 moves
    // up a unit: 999.5 + 1 = 1000.5 becomes 1.0005 in unit 1, while exactly 1000 stays where it
    // is.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start.value << "u" << c.start.unit << " + " << c.times << " x "
                                        << c.add.value << "u" << c.add.unit);
        Amount a = c.start;
        Helper::AddValue(a.value, a.unit, c.add.value, c.add.unit, c.times);
        ExpectAmount(a, c.expected);
    }
}

TEST(AmountTest, MinusValue) {
    struct Case {
        Amount from, minus, expected;
        bool isError;
    } cases[] = {
        {{5, 2}, {2, 1}, {4.998, 2}, false},
        {{1.5, 1}, {1, 1}, {500, 0}, false},
        {{2, 1}, {3, 3}, {0, 0}, true},
        {{7, 8}, {1, 1}, {7, 8}, false},                 // too small to matter
        {{7, 6}, {1, 1}, {6.99999999999999, 6}, false},  // five units apart still counts
        {{1, 1}, {2, 1}, {0, 0}, false},                 // a negative difference is 0
        {{1000, 0}, {1000, 0}, {0, 0}, false},
        {{800, 0}, {0.5, 1}, {300, 0}, false},  // a subtrahend that is not normalised
        {{1, 1}, {1, 0}, {999, 0}, false},
    };
    // The amounts are brought to a common unit: 5u2 - 2u1 is 5 - 0.002 = 4.998u2, and 1.5u1 - 1u1
    // leaves 0.5u1, written as 500u0. Taking 3u3 from 2u1 gives zero and logs an error, while 1u1
    // - 2u1 within one unit gives zero silently.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.from.value << "u" << c.from.unit << " - " << c.minus.value << "u" << c.minus.unit);
        LogCapture log;
        // Starts at -1 so that an output the helper never wrote cannot pass for an expected zero.
        Amount out{-1, -1};
        Helper::MinusValue(c.from.value, c.from.unit, c.minus.value, c.minus.unit, out.value, out.unit);
        ExpectAmount(out, c.expected);
        EXPECT_EQ(log.Contains("[Minus] Error minus."), c.isError);
    }
}

TEST(AmountTest, Normalising) {
    struct Case {
        Amount start, down, up;
    } cases[] = {
        {{4.998, 2}, {4998, 1}, {4.998, 2}},  // below 1000 in unit 2: down one unit
        {{0, 3}, {0, 0}, {0, 3}},             // zero goes all the way down to unit 0
        {{1500, 1}, {1500, 1}, {1.5, 2}},     // above 1000: up one unit
        {{1e9, 0}, {1e9, 0}, {1000, 2}},      // exactly 1000 is not divided further
        {{0.5, 1}, {500, 0}, {0.5, 1}},       // half a thousand is 500 plain units
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start.value << "u" << c.start.unit);
        // FixNumber multiplies by 1000 while the value is below 1000 and a unit is left: 4.998u2
        // becomes 4998u1. FixUnit divides while it is above 1000: 1e9u0 goes through 1e6u1 to
        // 1000u2 and stops.
        Amount down = c.start, up = c.start;
        Helper::FixNumber(down.value, down.unit);
        ExpectAmount(down, c.down);
        float single = static_cast<float>(c.start.value);
        int singleUnit = c.start.unit;
        Helper::FixNumber(single, singleUnit);
        // Only the unit is compared for the float overload, because a float cannot hold 4.998 to
        // the tolerance used by ExpectAmount.
        EXPECT_EQ(singleUnit, c.down.unit);
        EXPECT_EQ(Helper::FixUnit(up.value, up.unit), c.up.unit);
        ExpectAmount(up, c.up);
    }
}

TEST(AmountTest, InfiniteValueDoesNotHangNormalising) {
    // Infinity divided by 1000 is still infinity, so a loop that waits for the value to drop would
    // never end. The test passes only if both helpers return.
    Amount a{std::numeric_limits<double>::infinity(), 0};
    Helper::FixUnit(a.value, a.unit);
    Helper::AddValue(a.value, a.unit, 1, 0);
    EXPECT_TRUE(std::isinf(a.value));
}

TEST(AmountTest, RatioAndExchange) {
    struct Case {
        Amount coins, in, expected;
    } ratios[] = {
        {{6, 3}, {2, 1}, {3000, 1}},
        {{25, 1}, {10000, 0}, {2.5, 0}},  // 25,000 coins buy 2.5 coca
        {{5, 0}, {1, 1}, {0.005, 0}},     // a ratio below one unit is a plain fraction
        {{3, 2}, {0, 0}, {0, 0}},         // by zero: nothing rather than infinity
    };
    // The result stays in a form FixNumber would give: 6u3 / 2u1 is 3u2, reported as 3000u1. 5u0 /
    // 1u1 is 0.005 and stays in unit 0, as there is no lower one.
    for (const Case& c : ratios) {
        SCOPED_TRACE(testing::Message()
                     << c.coins.value << "u" << c.coins.unit << " / " << c.in.value << "u" << c.in.unit);
        Amount out{-1, -1};
        Helper::GetTimesValue(c.coins.value, c.coins.unit, c.in.value, c.in.unit, out.value, out.unit);
        ExpectAmount(out, c.expected);
    }

    Amount cost{-1, -1};
    // The cost is amount times rate: 250 x 10000 = 2,500,000, which is 2.5u2. The second call
    // reuses the same variables and must overwrite them: 3u1 x 10u2 = 30u3.
    Helper::GetRealExchangeCoins(cost.value, cost.unit, 250, 0, 10000, 0);
    ExpectAmount(cost, {2.5, 2});
    Helper::GetRealExchangeCoins(cost.value, cost.unit, 3, 1, 10, 2);
    ExpectAmount(cost, {30, 3});
}

TEST(AmountTest, Comparisons) {
    struct Case {
        Amount first, second;
        bool isSmaller;         // first < second
        bool isEqualOrSmaller;  // second <= first
    } cases[] = {
        {{999, 1}, {1, 2}, true, false},    {{5, 2}, {5, 2}, false, true},
        {{5, 2}, {4.999, 2}, false, true},  {{1, 3}, {999, 2}, false, true},
        {{1000, 1}, {1, 2}, false, true},    // the same amount in two forms
        {{1500, 0}, {1.2, 1}, false, true},  // not normalised: units alone would mislead
        {{0, 5}, {1, 0}, true, false},      {{0, 0}, {0, 4}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first.value << "u" << c.first.unit << " vs " << c.second.value
                                        << "u" << c.second.unit);
        EXPECT_EQ(Helper::IsSmaller(c.first.value, c.first.unit, c.second.value, c.second.unit), c.isSmaller);
        // Takes its arguments in the same order as IsSmaller but asks the opposite question,
        // whether the second is at most the first, so the two answers differ in each row.
        EXPECT_EQ(Helper::IsEqualOrSmaller(c.first.value, c.first.unit, c.second.value, c.second.unit),
                  c.isEqualOrSmaller);
    }
}

}  // namespace
