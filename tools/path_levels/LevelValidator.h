#pragma once
// LevelValidator: what makes a committed path level playable — the file reads, its number
// matches its name, and the routes it records (the ones tests draw) are drivable and, driven
// as the game drives them, keep every car's footprint clear of the others and of the obstacles
// and park each car inside its bay: a proof that the level can be won.

#include "src/pathlevels/data/PathLevelData.h"

#include <string>
#include <vector>

namespace mm {

// Empty when the level is playable; otherwise one line naming the level and the fault.
std::string ValidateLevel(const PathLevelData& level, const std::string& source);

// Faults of levels 1..count in `folder` (a missing file is a fault too).
std::vector<std::string> ValidateLevelFolder(const std::string& folder, int count);

}  // namespace mm
