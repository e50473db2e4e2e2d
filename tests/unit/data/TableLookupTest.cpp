// Lookups of the data tables and their fallbacks: the first matching row wins, and each table
// answers a level or id it does not hold the way its callers rely on.

#include "src/data/BonusData.h"
#include "src/data/ColorData.h"
#include "src/data/EquipmentEnums.h"
#include "src/data/EquipmentGroupData.h"
#include "src/data/EquipmentIconData.h"
#include "src/data/EquipmentImage.h"
#include "src/data/ItemDiamondPrices.h"
#include "src/data/ItemNodeGroupData.h"
#include "src/data/ItemNodeImage.h"
#include "src/data/ItemShopDetail.h"
#include "src/data/LanguageEnums.h"
#include "src/data/LevelData.h"
#include "src/data/MissionData.h"
#include "src/data/OfflineData.h"
#include "src/data/RandomReward.h"
#include "src/data/Unit.h"
#include "src/data/WheelLuckyData.h"

#include <gtest/gtest.h>

#include <set>

namespace mm {
namespace {

// Fills the public row lists of the data tables by hand and asks them for levels, ids and indexes
// both inside and outside the rows. Tables differ in what they answer for a missing row: the last
// row, a null pointer, a filler value or a neutral default, and the tests pin each choice. Every
// test builds its own tables, so nothing is shared and the order of tests does not matter. Where a
// lookup draws at random, the draw is repeated and each result is checked against the set of
// allowed values.
ItemNodeGroupData Cars(std::initializer_list<int> levels) {
    ItemNodeGroupData cars;
    for (int level : levels)
        cars._ItemNodeDatas.push_back({.Name = "car" + std::to_string(level), .Level = level});
    return cars;
}

// The fallback is the last row by position, not the one with the highest level. The rows are 1, 2,
// 3, 2, so level 40 gives the final "car2" although level 3 exists, and level 0, below the table,
// gives the same row.
TEST(TableLookupTest, CarLevels) {
    const ItemNodeGroupData cars = Cars({1, 2, 3, 2});
    const struct {
        int Level;
        std::string ExpectedName;
    } cases[] = {
        {1, "car1"},
        {2, "car2"},   // the first of two rows with the same level
        {40, "car2"},  // above the table: the LAST entry, not nothing
        {0, "car2"},
    };
    for (const auto& c : cases) {
        // Ends the test on a null pointer before the next line reads a name through it.
        ASSERT_NE(cars.GetDataItemWithLevel(c.Level), nullptr) << c.Level;
        EXPECT_EQ(cars.GetDataItemWithLevel(c.Level)->Name, c.ExpectedName) << c.Level;
    }
    EXPECT_EQ(cars.GetMaxLevel(), 3);
    EXPECT_EQ(cars.GetSize(), 4);
    // Comparing addresses shows that the lookup returns a pointer into the table's own vector and
    // not a copy. Such a pointer is lost once the vector reallocates.
    EXPECT_EQ(cars.GetDataWithIndex(3), &cars._ItemNodeDatas[3]);
    EXPECT_EQ(cars.GetDataWithIndex(4), nullptr);
    EXPECT_EQ(cars.GetDataWithIndex(-1), nullptr);

    const ItemNodeGroupData empty;
    EXPECT_EQ(empty.GetMaxLevel(), 0);
    // Without rows there is no last entry to fall back to, so callers must still be ready for
    // null.
    EXPECT_EQ(empty.GetDataItemWithLevel(1), nullptr);
}

// A level below the table is treated like one above it: level 0 gets 5000 experience and the
// limits of the last row, not those of the first.
TEST(TableLookupTest, PlayerLevels) {
    LevelData levels;
    levels._LevelProperties = {{1, 10, 4, 2}, {2, 20, 6, 3}, {3, 40, 8, 3}};
    const struct {
        int Level, Exp, MaxItem, MaxItemInPlay;
    } cases[] = {
        {1, 10, 4, 2},
        {3, 40, 8, 3},
        {4, 5000, 8, 3},  // no row: 5000 experience, the last row's board
        {0, 5000, 8, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(levels.GetExpWithLevel(c.Level), c.Exp) << c.Level;
        EXPECT_EQ(levels.GetMaxItemWithLevel(c.Level), c.MaxItem) << c.Level;
        EXPECT_EQ(levels.GetMaxItemInPlayWithLevel(c.Level), c.MaxItemInPlay) << c.Level;
    }
    EXPECT_EQ(levels.GetMaxLevel(), 3);
    EXPECT_EQ(LevelData{}.GetMaxLevel(), 0);
    // With no last row to borrow from, the item limit becomes 0.
    EXPECT_EQ(LevelData{}.GetMaxItemWithLevel(1), 0);
}

// The scan goes through the rows in order, remembers the last one whose start has been reached,
// and stops at the first whose Max_time is not below the hours. For 5 hours, row 0 ends at 2 and
// is passed, row 1 covers 2 to 8 and stops the scan, and its 50 percent becomes 0.5. An empty
// table gives 0.
TEST(TableLookupTest, OfflinePercentStopsAtTheFirstBracketThatReaches) {
    const struct {
        std::vector<OfflineProperty> Rows;
        int Hours;
        float Expected;
    } cases[] = {
        {{{0, 2, 100}, {2, 8, 50}, {8, 24, 20}}, 1, 1.0f},
        {{{0, 2, 100}, {2, 8, 50}, {8, 24, 20}}, 2, 1.0f},  // the first row's Max_time 2 stops the scan
        {{{0, 2, 100}, {2, 8, 50}, {8, 24, 20}}, 5, 0.5f},
        {{{0, 2, 100}, {2, 8, 50}, {8, 24, 20}}, 30, 0.2f},  // never stops: the last row that started
        {{{0, 1, 50}, {1, 2, 40}, {2, 24, 30}}, 0, 0.5f},
        {{{0, 1, 50}, {1, 2, 40}, {2, 24, 30}}, 2, 0.4f},
        {{{1, 2, 40}}, 0, 0.4f},  // no row started: row 0
        {{}, 1, 0.0f},
    };
    for (const auto& c : cases) {
        OfflineData offline;
        offline._OfflineProperties = c.Rows;
        EXPECT_FLOAT_EQ(offline.GetPercentProfit(c.Hours), c.Expected)
            << c.Hours << " h, " << c.Rows.size() << " rows";
    }
}

// The cap is the greatest Max_time of all rows, wherever it stands. Here it is 24 from the middle
// row, not 12 from the last, so the limit is 24 * 3600 = 86400 seconds: 100000 is cut to it and
// 3600 passes unchanged.
TEST(TableLookupTest, OfflineSecondsAreCappedAtTheLongestBracket) {
    OfflineData offline;
    offline._OfflineProperties = {{0, 2, 100}, {2, 24, 50}, {8, 12, 20}};
    EXPECT_EQ(offline.GetMaxSeconds(100000), 86400);
    EXPECT_EQ(offline.GetMaxSeconds(3600), 3600);
    OfflineData never;
    never._OfflineProperties = {{0, -3, 10}};  // a negative greatest Max_time counts as 0
    EXPECT_EQ(never.GetMaxSeconds(500), 0);
}

// The shipped table's shares fall from hour to hour: paid hour by hour, the payout still only
// grows with the time away (1 h 59 min once paid more than 2 h).
TEST(TableLookupTest, OfflineProfitSecondsPayEachHourAtItsShareAndNeverFall) {
    // The first hour pays 60 percent, the second 45 and the third 30. For 7140 seconds that is
    // 2160 + 1593 = 3753, and for 7200 it is 2160 + 1620 = 3780. One share for the whole time
    // would give 7140 * 0.45 = 3213 and then only 7200 * 0.3 = 2160.
    OfflineData shipped;
    shipped._OfflineProperties = {{0, 0, 60}, {1, 1, 45}, {2, 2, 30}};
    const struct {
        double Seconds;
        double Expected;
    } cases[] = {
        {0, 0},
        {1800, 1800 * 0.6},
        {3600, 3600 * 0.6},
        {7140, 3600 * 0.6 + 3540 * 0.45},
        {7200, 3600 * 0.6 + 3600 * 0.45},
        {9000, 3600 * 0.6 + 3600 * 0.45 + 1800 * 0.3},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(shipped.GetProfitSeconds(c.Seconds), c.Expected, 1e-3) << c.Seconds;
    double previous = 0;
    // Walks through three hours in steps of 30 seconds, crossing both changes of share, and stops
    // at the first moment that pays less than the one before.
    for (double seconds = 0; seconds <= 3 * 3600; seconds += 30) {
        const double paid = shipped.GetProfitSeconds(seconds);
        ASSERT_GE(paid, previous) << seconds << " s";
        previous = paid;
    }
}

// Each table has its own answer for a missing row, and callers depend on the exact value, so these
// fallbacks cannot be unified without changing the callers too.
TEST(TableLookupTest, MissingRowsFallBack) {
    ItemShopDetail shop;
    shop._ItemShopProperties = {{3, "Sedan", 0.5f, 0.25f}};
    EXPECT_EQ(shop.GetName(3), "Sedan");
    EXPECT_EQ(shop.GetName(4), "????");
    EXPECT_EQ(shop.GetSpeed(4), 0);
    EXPECT_EQ(shop.GetEarning(3), 0.25f);
    // A missing item comes back as a filler row and not as null; its level of -1 is what tells it
    // from a real one.
    const ItemShopProperty unknown = shop.GetItem(9);
    EXPECT_EQ(unknown.Level, -1);
    EXPECT_EQ(unknown.Name, "????");

    ItemDiamondPrices prices;
    prices._ItemDiamondProperties = {{5, 12}};
    EXPECT_EQ(prices.GetPrice(5), 12);
    // A missing price is -1, which stays distinct from a price of 0.
    EXPECT_EQ(prices.GetPrice(6), -1);

    ColorData colors;
    colors._ColorProperties = {{2, Color(1, 0, 0, 1)}};
    EXPECT_EQ(colors.GetColor(2), Color(1, 0, 0, 1));
    EXPECT_EQ(colors.GetColor(3), Color::White());

    using AbilityId = EquipmentEnums::AbilityId;
    EquipmentImage images;
    images._EquipmentImageProperties = {{AbilityId::DiscountBuy, 2, "discount_2", Color(0, 1, 0, 1)}};
    EXPECT_EQ(images.GetSpriteWithAbility(AbilityId::DiscountBuy, 2), "discount_2");
    // Ability and level must both match. DiscountBuy has a row, but only for level 2, so level 1
    // finds no picture.
    EXPECT_EQ(images.GetSpriteWithAbility(AbilityId::DiscountBuy, 1), "");
    EXPECT_EQ(images.GetColor(AbilityId::IncreaseEarnCoins, 2), Color::White());

    ItemNodeImage pictures;
    pictures._Item = {{1, "car_1"}};
    EXPECT_EQ(pictures.GetSpriteWithLevel(1), "car_1");
    EXPECT_EQ(pictures.GetSpriteWithLevel(2), "");

    EquipmentIconData icons;
    icons._EquipmentIconProperties = {{AbilityId::DiscountBuy, "icon"}};
    // GetId takes a position in the list, while GetIcon below takes an ability.
    EXPECT_EQ(icons.GetId(0), AbilityId::DiscountBuy);
    EXPECT_EQ(icons.GetId(1), AbilityId::None);
    EXPECT_EQ(icons.GetIcon(AbilityId::MultiRewardCoins), "");
}

// Indexes are held to the ends of the list: 3 and 50 give the last suffix, and -1 gives the first.
// Only a table without rows has no suffix to give.
TEST(TableLookupTest, UnitSuffixesRepeatTheLastPastTheEnd) {
    Unit units;
    units._UnitProperties = {{0, "K"}, {1, "M"}, {2, "B"}};
    const struct {
        int Id;
        std::string Expected;
    } cases[] = {{0, "K"}, {2, "B"}, {3, "B"}, {50, "B"}, {-1, "K"}};
    for (const auto& c : cases) EXPECT_EQ(units.GetExtensionWithIndex(c.Id), c.Expected) << c.Id;
    EXPECT_EQ(Unit{}.GetExtensionWithIndex(0), "");
}

TEST(TableLookupTest, MissionStages) {
    MissionData mission;
    mission._MissionId = MissionEnums::MissionId::Merge;
    mission._MissionProperties = {{0, 5, 10, 0, {{RewardEnums::RewardId::Diamonds, 2, 0}}},
                                  {1, 5, 30, 0, {}}};
    EXPECT_EQ(mission.GetMissionProperty(1).QuantityTarget, 30);
    // A stage past the end gives a filler with level -1, target 0 and no rewards, so reading it
    // needs no null check.
    const MissionProperty none = mission.GetMissionProperty(2);
    EXPECT_EQ(none.Level, -1);
    EXPECT_EQ(none.QuantityTarget, 0);
    EXPECT_TRUE(none._MissionReward.empty());
    // The level counts as the maximum only once it has passed the last stage. With stages 0 and 1,
    // level 1 is still open and level 2 is the end; a mission without stages is at its end from
    // level 0.
    EXPECT_FALSE(mission.IsMaxLevel(1));
    EXPECT_TRUE(mission.IsMaxLevel(2));
    EXPECT_TRUE(MissionData{}.IsMaxLevel(0));
}

TEST(TableLookupTest, WheelSectorsResolveToTheFirstSectorOfAnId) {
    using RewardId = RewardEnums::RewardId;
    WheelLuckyData wheel;
    wheel._WheelLuckyProperties = {{RewardId::SpeedUp, 150, 10, "speed"},
                                   {RewardId::Diamonds, 5, 10, "diamond"},
                                   {RewardId::Diamonds, 9, 10, "diamond_big"}};
    EXPECT_EQ(wheel.GetIndexReward(RewardId::Diamonds), 1);
    // An id without a sector also gives index 0, the same answer as for the first sector, so the
    // result alone does not prove that the id is on the wheel.
    EXPECT_EQ(wheel.GetIndexReward(RewardId::Box), 0);
    EXPECT_EQ(wheel.GetQuantity(RewardId::Diamonds), 5);
    EXPECT_EQ(wheel.GetIcon(RewardId::Diamonds), "diamond");
    EXPECT_EQ(wheel.GetIcon(RewardId::Box), "");
    // An int argument selects a sector by position and a RewardId selects by id. Position 2
    // therefore reaches the second diamond sector with 9, while the id lookup above stops at the
    // first one with 5.
    EXPECT_EQ(wheel.GetQuantity(2), 9);
    EXPECT_EQ(wheel.GetQuantity(3), 0);
    EXPECT_EQ(wheel.GetIcon(-1), "");
    EXPECT_EQ(wheel.GetSize(), 3);
    // An id without a sector takes the quantity of some sector.
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(std::set<int>({150, 5, 9}).contains(wheel.GetQuantity(RewardId::Box)));
}

// Two rows have level 1, and the lookup by level alone returns the first of them; adding the
// ability picks the exact row. Unlike the car table, a level without a row gives null here, not
// the last row.
TEST(TableLookupTest, EquipmentLevels) {
    using AbilityId = EquipmentEnums::AbilityId;
    EquipmentGroupData equipment;
    equipment._EquipmentData = {
        {.Id = 1, .AbilityId = AbilityId::IncreaseEarnCoins, .Value = 0.05f, .Level = 1},
        {.Id = 2, .AbilityId = AbilityId::DiscountBuy, .Value = 0.03f, .Level = 1},
        {.Id = 3, .AbilityId = AbilityId::DiscountBuy, .Value = 0.06f, .Level = 2}};
    EXPECT_EQ(equipment.GetDataItemWithLevel(1)->Id, 1);
    EXPECT_EQ(equipment.GetDataItemWithLevelAndID(1, AbilityId::DiscountBuy)->Id, 2);
    EXPECT_EQ(equipment.GetDataItemWithLevelAndID(2, AbilityId::IncreaseEarnCoins), nullptr);
    EXPECT_EQ(equipment.GetDataItemWithLevel(3), nullptr);
    EXPECT_EQ(equipment.GetDataWithIndex(2)->Id, 3);
    EXPECT_EQ(equipment.GetDataWithIndex(3), nullptr);
}

TEST(TableLookupTest, EnumerationKeys) {
    using AbilityId = EquipmentEnums::AbilityId;
    const struct {
        std::string_view Key;
        AbilityId Expected;
    } abilities[] = {{"discount_buy", AbilityId::DiscountBuy},
                     {"flightmulti_reward_coins", AbilityId::FlightMultiRewardCoins},
                     {"none", AbilityId::None},
                     {"Discount_buy", AbilityId::None},  // ordinal comparison
                     {"speed", AbilityId::None}};
    // Keys have to match exactly, including case. An unknown key gives None, the same result as
    // the key "none", so the two cannot be told apart afterwards.
    for (const auto& c : abilities) EXPECT_EQ(EquipmentEnums::GetId(c.Key), c.Expected) << c.Key;
    EXPECT_EQ(EquipmentEnums::GetKey(AbilityId::MultiRewardCoins), "multi_reward_coins");
    EXPECT_EQ(EquipmentEnums::GetLength(), 5);

    using LanguageId = LanguageEnums::LanguageId;
    EXPECT_EQ(LanguageEnums::GetLanguageId("zh-CHS"), LanguageId::Chinese);
    EXPECT_EQ(LanguageEnums::GetLanguageId("ja"), LanguageId::Japanese);
    // A language code the game does not hold falls back to English.
    EXPECT_EQ(LanguageEnums::GetLanguageId("es"), LanguageId::English);
    EXPECT_EQ(LanguageEnums::GetLanguageKey(LanguageId::German), "de");
    EXPECT_EQ(LanguageEnums::GetLanguageDevice(), "en");
}

TEST(TableLookupTest, BoxLevelsForPlayerLevelsOutsideTheTable) {
    RandomReward boxes;
    // Each row holds a player level and pairs of box level and weight. Level 2 has a total weight
    // of 0, so nothing can be drawn from it, and levels 3 and 5 have no row.
    boxes._RewardProperties = {{1, {{2, 100}}}, {2, {{3, 0}}}, {4, {{5, 100}}}, {6, {{7, 50}, {8, 50}}}};
    const struct {
        const char* Name;
        int PlayerLevel;
        std::set<int> Expected;
    } cases[] = {
        {"a matching row draws from its details", 1, {2}},
        {"a matching row without weight gives level 1", 2, {1}},
        {"a gap between rows gives level 1", 3, {1}},
        {"above every row draws from the highest row", 9, {7, 8}},
    };
    // The draw is random, so each case is repeated 50 times and every result must lie in the
    // allowed set. The test does not require both 7 and 8 to turn up, which keeps it from failing
    // by chance.
    for (const auto& c : cases) {
        for (int i = 0; i < 50; ++i)
            EXPECT_TRUE(c.Expected.contains(boxes.GetRandomItemLevel(c.PlayerLevel))) << c.Name;
    }
    // With no rows there is no highest row to draw from, so level 1 is the answer here too.
    EXPECT_EQ(RandomReward{}.GetRandomItemLevel(3), 1);
}

}  // namespace
}  // namespace mm
