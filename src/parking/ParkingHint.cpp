/*
 * Translates the live cars into a solver position, solves from there and returns the first swipe
 * with its car. A result stays `Busy` unless the search reaches a clear answer.
 */
#include "src/parking/ParkingHint.h"

#include "src/parking/LevelController.h"
#include "src/parking/LevelObjectsSpawner.h"
#include "src/parking/MovableController.h"
#include "src/parkingdata/FieldPlacement.h"
#include "src/parkingdata/MovableObject.h"

#include <cmath>

namespace mm {

std::optional<ParkingPosition> ParkingHint::FieldPosition(const Orvane::Level& level,
                                                          const ParkingSolver& solver) {
    ParkingPosition position = solver.StartPosition();
    const std::vector<MovableController*> cars = LevelObjectsSpawner::Movables();
    for (size_t i = 0; i < level.movableObjects.size(); ++i) {
        const Orvane::MovableObjectData& data = level.movableObjects[i];
        MovableController* car = nullptr;
        // Cars are matched by the address of their data, so `level` must be the very object they
        // were set up from, not a copy.
        for (MovableController* c : cars)
            if (c && c->Data == &data) car = c;
        if (!car) {
            position[i] = 0;  // it has left
            continue;
        }
        if (car->IsMoving() || car->isCollisionMovement || car->IsFinishing) return std::nullopt;
        // How many cells the car stands from its start along its axis; rows count downwards.
        const glm::vec3 start =
            Orvane::PlaceElement(data.element->Size(), data.position, data.angle, level.size.y).position;
        const glm::vec3 moved = car->Position() - start;
        const bool isAcross = data.angle % 180 != 0;
        // One world unit is one cell, and rounding absorbs small placement errors. A car at angle
        // 0 that moved from z = 5 to z = 3 gives +2, so a start of 3 becomes 5; a move the other
        // way subtracts.
        const int cells = static_cast<int>(std::lround(isAcross ? moved.x : -moved.z));
        position[i] = static_cast<uint8_t>(position[i] + cells);
    }
    return position;
}

ParkingHint::Result ParkingHint::Find() {
    Result result;
    const Orvane::Level* level = LevelController::CurrentLevel();
    if (!level) return result;
    const ParkingSolver solver(*level);
    const auto position = FieldPosition(*level, solver);
    if (!position) return result;
    const ParkingSolution solution = solver.Solve(*position, kMaxStates);
    // A cut search proves nothing, so it must be ruled out before an unsolved one may count as a
    // dead end. A solution without swipes has nothing to show.
    if (solution.isCut || (solution.isSolved && solution.swipes.empty())) return result;
    if (!solution.isSolved) {
        result.kind = Kind::DeadEnd;
        return result;
    }
    result.kind = Kind::Swipe;
    result.swipe = solution.swipes.front();
    const Orvane::MovableObjectData& data = level->movableObjects[static_cast<size_t>(result.swipe.carId)];
    for (MovableController* c : LevelObjectsSpawner::Movables())
        if (c && c->Data == &data) result.car = c;
    return result;
}

}  // namespace mm
