// Weighted draws over many seeded draws: the wheel and the bonus stop at a running sum >= r (the
// first row gets one chance more than its weight and the last row one fewer), reward boxes at a
// running sum > r (every row exactly its weight).

#include "engine/core/Random.h"
#include "src/data/BonusData.h"
#include "src/data/RandomReward.h"
#include "src/data/WheelLuckyData.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

namespace mm {
namespace {

constexpr int Draws = 100000;
// Several standard deviations of a share drawn 100 000 times, and below the one-chance shift that
// tells the two stop rules apart with these weights.
constexpr double Tolerance = 0.006;

struct DrawCase {
    const char* Name;
    std::vector<int> Weights;
    std::vector<double> ExpectedShares;  // per row
};

// Draws `Draws` times and compares the share of each row with the expectation.
void ExpectShares(const DrawCase& c, const std::function<int()>& drawRow) {
    Random::Seed(12345);
    std::map<int, int> counts;
    for (int i = 0; i < Draws; ++i) ++counts[drawRow()];
    for (size_t row = 0; row < c.ExpectedShares.size(); ++row) {
        EXPECT_NEAR(counts[static_cast<int>(row)] / static_cast<double>(Draws), c.ExpectedShares[row],
                    Tolerance)
            << c.Name << ", row " << row;
    }
}

// With weights w and total T: the first row (w0 + 1) / T, the last (wn - 1) / T.
const DrawCase AtOrAboveCases[] = {
    {"four rows", {4, 2, 2, 2}, {0.5, 0.2, 0.2, 0.1}},
    {"a zero weight is never drawn except as the first", {0, 5, 5}, {0.1, 0.5, 0.4}},
    {"one row", {7}, {1.0}},
};

TEST(WeightedDrawTest, WheelStopsAtOrAboveTheDrawnNumber) {
    using RewardId = RewardEnums::RewardId;
    const RewardId ids[] = {RewardId::X5RewardCoins, RewardId::Diamonds, RewardId::SpeedUp, RewardId::Box};
    for (const DrawCase& c : AtOrAboveCases) {
        WheelLuckyData wheel;
        for (size_t i = 0; i < c.Weights.size(); ++i)
            wheel._WheelLuckyProperties.push_back({ids[i], 1, c.Weights[i], "icon"});
        ExpectShares(c, [&] { return wheel.GetIndexReward(wheel.GetRandomReward()); });
    }
}

TEST(WeightedDrawTest, BonusStopsAtOrAboveTheDrawnNumber) {
    using BonusId = BonusEnums::BonusId;
    const BonusId ids[] = {BonusId::X5RewardCoins, BonusId::RandomBox, BonusId::FreeDiamonds, BonusId::None};
    for (const DrawCase& c : AtOrAboveCases) {
        BonusData bonus;
        for (size_t i = 0; i < c.Weights.size(); ++i)
            bonus._BonusProperties.push_back({ids[i], 1, "icon", c.Weights[i]});
        ExpectShares(c, [&] {
            const BonusId id = bonus.GetRandomBonus();
            for (size_t i = 0; i < c.Weights.size(); ++i) {
                if (ids[i] == id) return static_cast<int>(i);
            }
            return -1;
        });
    }
}

TEST(WeightedDrawTest, BoxesGiveEachCarLevelExactlyItsWeight) {
    const DrawCase cases[] = {
        {"four levels", {4, 2, 2, 2}, {0.4, 0.2, 0.2, 0.2}},
        {"a zero weight is never drawn", {0, 5, 5}, {0.0, 0.5, 0.5}},
        {"one level", {7}, {1.0}},
    };
    for (const DrawCase& c : cases) {
        RandomReward boxes;
        RandomRewardProperty row{3, {}};
        for (size_t i = 0; i < c.Weights.size(); ++i)
            row.Details.push_back({static_cast<int>(i) + 10, c.Weights[i]});
        boxes._RewardProperties = {row};
        ExpectShares(c, [&] { return boxes.GetRandomItemLevel(3) - 10; });
    }
}

}  // namespace
}  // namespace mm
