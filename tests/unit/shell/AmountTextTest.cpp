/*
 * Checks the two text builders behind displayed amounts. StringFast appends text and numbers,
 * rounding to whole numbers; AmountText adds decimals and a unit suffix and remembers its last
 * coin and coca texts. Because of that memory, the calls in the last two tests depend on their
 * order.
 */
#include "engine/core/Log.h"
#include "src/shell/AmountText.h"
#include "src/shell/StringFast.h"

#include <gtest/gtest.h>

#include <string>

using namespace mm;

namespace {

TEST(StringFastTest, NumberForms) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {2.5, "2"}, {3.5, "4"},    {-2.5, "-2"}, {0.5, "0"},          {-0.4, "0"},
        {0, "0"},   {12.49, "12"}, {-7.6, "-8"}, {1e9, "1000000000"},
    };
    // One builder serves all cases, so Clear has to drop the previous text. Halves go to the even
    // neighbour, 2.5 to 2 and 3.5 to 4, and -0.4 prints as "0" without a minus sign.
    StringFast builder;
    for (const Case& c : cases) {
        EXPECT_EQ(builder.Clear().Append(c.value).ToString(), c.text) << c.value;
        EXPECT_EQ(builder.Clear().Append(static_cast<float>(c.value)).ToString(), c.text) << c.value << "f";
    }
    EXPECT_EQ(builder.Clear().Append(-42).ToString(), "-42");
}

TEST(StringFastTest, GrowsPastItsCapacityAndHandsOutIndependentCopies) {
    // Nine characters go into a builder made for four, and the first string must survive the Clear
    // that follows.
    StringFast builder(4);
    std::string first = builder.Append("abc").Append(12345).Append('!').ToString();
    std::string second = builder.Clear().Append("x").ToString();
    EXPECT_EQ(first, "abc12345!");
    EXPECT_EQ(second, "x");
}

class AmountTextTest : public testing::Test {
protected:
    // The suffix of unit n is asked for at index n - 1: unit 2 asks for index 1 and prints "u2".
    // Unit 0 prints no suffix.
    AmountText _Text{[](int index) { return "u" + std::to_string(index + 1); }};
};

TEST_F(AmountTextTest, Forms) {
    EXPECT_EQ(_Text.AppendFromUnit(12.3456, 2, true), "12.346u2");
    EXPECT_EQ(_Text.AppendFromUnit(12.3456, 2, false), "12u2");
    EXPECT_EQ(_Text.AppendFromUnit(12.5, 0, true), "12");  // ties to even, no decimals in unit 0
    EXPECT_EQ(_Text.AppendFromUnit(1000.0, 0, true), "1000");
    EXPECT_EQ(_Text.AppendFromUnit(1.0, 1, true), "1.000u1");
    EXPECT_EQ(_Text.AppendFromUnit(13.5f, 1), "14u1");
    EXPECT_EQ(_Text.AppendFromUnit(7, 3), "7u3");
    EXPECT_EQ(_Text.AppendFromUnit(7, 0), "7");
    EXPECT_EQ(_Text.GetUnit(2), "u3");  // the index itself, not one less
}

TEST_F(AmountTextTest, NoSuffixTableStillPrintsTheNumber) {
    AmountText bare;
    // Without a suffix function the decimals still follow the unit, and the suffix is simply
    // empty.
    EXPECT_EQ(bare.AppendFromUnit(2.0, 4, true), "2.000");
    EXPECT_EQ(bare.GetUnit(1), "");
}

TEST_F(AmountTextTest, CoinTextIsRebuiltOnlyWhenTheAmountMovesAThousandth) {
    EXPECT_EQ(_Text.GetPlayerCoinsText(0, 0), "0");
    EXPECT_EQ(_Text.GetPlayerCoinsText(1.2344, 1), "1.234u1");
    // 1.2349 is only 0.0005 from the value last built, so the old text comes back; a rebuild would
    // print 1.235. The next value, 1.2360, is 0.0016 away and forces one.
    EXPECT_EQ(_Text.GetPlayerCoinsText(1.2349, 1), "1.234u1");  // within a thousandth: cached
    EXPECT_EQ(_Text.GetPlayerCoinsText(1.2360, 1), "1.236u1");
    EXPECT_EQ(_Text.GetPlayerCoinsText(1.2360, 2), "1.236u2");  // same value, other unit
}

TEST_F(AmountTextTest, CocaTextFollowsThePrintedWholeNumber) {
    LogCapture log;
    EXPECT_EQ(_Text.GetPlayerCocaText(12.3, 0), "12");
    EXPECT_EQ(_Text.GetPlayerCocaText(12.4, 0), "12");
    // The cache must compare rounded numbers: 12.4 and 12.9 share the whole part 12 but print as
    // 12 and 13.
    EXPECT_EQ(_Text.GetPlayerCocaText(12.9, 0), "13");  // same whole part, prints differently
    EXPECT_EQ(_Text.GetPlayerCocaText(12.9, 1), "13u1");
    EXPECT_TRUE(log.Contains("GetPlayerCocaText=> value:12.3 unit:0"));
}

}  // namespace
