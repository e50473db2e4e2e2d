#pragma once
// ParkingLevelBoot: brings an in-process game (GameHarness) from the full board into the largest
// parking level, started and playing, for the parking frame's measurements.

#include "tests/harness/GameHarness.h"

#include <string>

namespace mm {

class ParkingLevelBoot {
public:
    // The shipped level with the most cells, then the most cars and obstacles (its id, counted
    // from 0); -1 when the level file cannot be read.
    static int LargestLevel();

    // Writes the saved game (full board, the largest level next), boots, opens the parking
    // scene and starts the level; false with the reason in `error`.
    static bool BootAndStart(GameHarness& game, std::string& error);
};

}  // namespace mm
