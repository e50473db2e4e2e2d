#pragma once
// LevelGenerator: makes path level `number` (1-based) from a seed of its own, so the same
// number always gives the same level. Levels grow from one car on open ground to four cars
// whose lone shortest routes would crash into each other, with obstacles, coins and, later,
// trucks that drive through obstacles. Every level comes with routes proven collision-free.

#include "src/pathlevels/data/PathLevelData.h"

#include <optional>

namespace mm {

struct LevelTier {
    int cars = 1;
    int minObstacles = 0, maxObstacles = 0;
    int minCoins = 1, maxCoins = 2;
    int minDistance = 3;  // cells between a car's start and its parking place, at least
    // The cars' lone shortest routes must collide; otherwise they must not.
    bool isCrossingNeeded = false;
    int truckPercent = 0;
};

LevelTier TierOf(int number);

// Nothing when no level of the tier was found within the attempt budget.
std::optional<PathLevelData> GenerateLevel(int number);

}  // namespace mm
