#pragma once
// Car1..Car4: the four car slots of a path-drawing level. They drive alike (PathCar); each has
// its own start and parking tags, obstacle delay and diagnostics. A level holds at most one of
// each.

#include "src/pathlevels/PathCar.h"

namespace mm {

class Car1 : public PathCar {
public:
    Car1();
};

class Car2 : public PathCar {
public:
    Car2();
};

class Car3 : public PathCar {
public:
    Car3();
};

class Car4 : public PathCar {
public:
    Car4();
};

// The car component of slot 1..4 added to `object`, or null for any other slot.
PathCar* AddPathCar(GameObject* object, int slot);

}  // namespace mm
