#pragma once
// LevelDifficulty: how much planning a path level asks of the player, measured on the routes
// the game would drive:
//   Direct — every car's plain shortest route (the first one found) gets it home;
//   Chosen — the plain ones crash, but the right choice among the shortest routes works;
//   Detour — no choice of shortest routes works: a car must take the long way round so that
//            the cars pass each other in time.

#include "tools/path_levels/RoutePlan.h"

#include <string_view>
#include <vector>

namespace mm {

enum class PathDifficulty { Direct, Chosen, Detour };

std::string_view DifficultyName(PathDifficulty difficulty);

struct DifficultyRating {
    PathDifficulty difficulty = PathDifficulty::Detour;
    std::vector<PathRoute> shortestRoutes;  // a working choice of shortest routes, unless Detour
    // Every choice of shortest routes was tried (always, unless a car has more than the cap).
    bool isComplete = true;
};

// `maxRoutesPerCar` caps the shortest routes tried per car.
DifficultyRating RateDifficulty(const PathLevelData& level, size_t maxRoutesPerCar = 400);

// Every shortest route of car `carIndex` (up to `cap` of them), as IsCellOpenFor allows.
std::vector<PathRoute> ShortestRoutes(const PathLevelData& level, size_t carIndex, size_t cap);

}  // namespace mm
