#pragma once
// A car for the small hand-made lots of the path-level tests.

#include "src/pathlevels/data/PathLevelData.h"

namespace mm {

inline PathLevelCar LotCar(int slot, PathCell start, PathCell park, int heading, bool isTruck = false) {
    PathLevelCar car;
    car.slot = slot;
    car.start = start;
    car.park = park;
    car.heading = heading;
    car.isTruck = isTruck;
    return car;
}

}  // namespace mm
