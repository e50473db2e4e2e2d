#pragma once
// DrivenFootprint: routes checked as the game drives them. A drawn route becomes the line
// through its cells' centres, ending in the middle of the bay; when the finger lifts every car
// follows its line at the cars' speed, all leaving together, and turns towards each new leg over
// the look time. Along the way a car's collider footprint, grown by the contact margin, must
// stay clear of every other car's and, unless the car is a truck, of every obstacle; at the end
// it must stand wholly inside its bay's painted frame.

#include "tools/path_levels/RoutePlan.h"

#include <string>
#include <vector>

namespace mm {

// Empty when the driven routes (one per car, each already drivable) never bring a car's
// footprint onto another car or an obstacle and leave every car inside its bay; otherwise the
// first fault found, with the moment it happens.
std::string CheckDrivenFootprints(const PathLevelData& level, const std::vector<PathRoute>& routes);

}  // namespace mm
