#pragma once
// LevelGenerator: makes path level `number` (1-based) from a seed of its own, so the same
// number always gives the same level. Levels grow from one car on open ground to four cars
// with obstacles, coins and, later, trucks that drive through obstacles. The first levels are
// won by drawing each car's shortest way; from level 9 on the plain shortest routes crash, and
// a share of levels that rises steadily towards the last one cannot be won by any choice of
// shortest routes: a car must take a detour to pass the others in time. Every level comes with
// routes proven collision-free as the game drives them.

#include "src/pathlevels/data/PathLevelData.h"
#include "tools/path_levels/LevelDifficulty.h"

#include <optional>

namespace mm {

struct LevelTier {
    int cars = 1;
    int minObstacles = 0, maxObstacles = 0;
    int minCoins = 1, maxCoins = 2;
    int minDistance = 3;  // cells between a car's start and its parking place, at least
    int truckPercent = 0;
};

LevelTier TierOf(int number);
// How much planning level `number` asks for (see LevelDifficulty).
PathDifficulty TargetDifficulty(int number);

// Nothing when no level of the tier was found within the attempt budget.
std::optional<PathLevelData> GenerateLevel(int number);

}  // namespace mm
