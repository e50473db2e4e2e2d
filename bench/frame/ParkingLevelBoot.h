#pragma once
// ParkingLevelBoot: brings an in-process game (GameHarness) from the full board into the largest
// parking level, started and playing, for the parking frame's measurements.

#include "tests/harness/GameHarness.h"

#include <string>

namespace mm {

class ParkingLevelBoot {
public:
    static constexpr int kLargestLevel = 39;  // 7 x 9 cells, 20 cars

    // Writes the saved game (full board, the largest level next), boots, opens the parking
    // scene and starts the level; false with the reason in `error`.
    static bool BootAndStart(GameHarness& game, std::string& error);
};

}  // namespace mm
