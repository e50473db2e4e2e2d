#pragma once
// ParkingHint: the next swipe of a shortest way to clear the field from where the cars stand
// now, asked of the same solver that proves the levels — or the news that no way is left, so
// only Retry helps.

#include "src/parkingdata/ParkingSolver.h"

#include <optional>

namespace mm {

class MovableController;

class ParkingHint {
public:
    enum class Kind { Swipe, DeadEnd, Busy };
    struct Result {
        Kind kind = Kind::Busy;
        MovableController* car = nullptr;  // the car to swipe
        Orvane::LevelSwipe swipe;
    };
    static constexpr int64_t kMaxStates = 2'000'000;

    // The field as the solver sees it; none while a car drives, recoils or leaves.
    static std::optional<ParkingPosition> FieldPosition(const Orvane::Level& level,
                                                        const ParkingSolver& solver);
    static Result Find();
};

}  // namespace mm
