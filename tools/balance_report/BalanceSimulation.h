#pragma once
// An idealised always-on player, used to read the pace of the balance tables: a box from the tap
// box every few seconds, the best car the shop sells for coins bought as soon as it is affordable,
// every possible merge made at once, the best cars on the track, the lowest car thrown away when the
// board is full. No boosts, no offline earnings, no diamonds. Amounts are plain doubles here.

#include "src/data/GameData.h"

#include <cstdint>
#include <map>

namespace mm {

struct BalanceSimulationSettings {
    double BoxIntervalSeconds = 4;
    double MaxSeconds = 120.0 * 86400;
    uint32_t Seed = 1;
};

struct BalanceSimulationResult {
    double FirstMergeSeconds = -1;
    // Seconds of play until each level was first reached (missing: not reached in time).
    std::map<int, double> CarLevelReached;
    std::map<int, double> PlayerLevelReached;
};

class BalanceSimulation {
public:
    static BalanceSimulationResult Run(const GameData& data, const BalanceSimulationSettings& settings);
    // value x 1000^unit as a plain number.
    static double Plain(double value, int unit);
};

}  // namespace mm
