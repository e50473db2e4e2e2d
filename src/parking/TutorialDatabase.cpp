/*
 * Builds tutorial scripts from recorded level solutions and finds the script that belongs to a
 * level. Both builders turn solution swipes into steps through DirectionOf: FromSolution takes the
 * whole solution, ForFirstGate stops at the first swipe that crosses a moving obstacle. A script
 * keeps a pointer to its level and the lookup compares addresses, so the level must outlive the
 * script, and a copy of the level finds nothing.
 */
#include "src/parking/TutorialDatabase.h"

#include "src/parkingdata/Level.h"
#include "src/parkingdata/LevelDatabase.h"
#include "src/parkingdata/MovableObject.h"
#include "src/parkingdata/Obstacle.h"
#include "src/parkingdata/SettingsStore.h"

#include <algorithm>

namespace mm {

const TutorialInfo* TutorialDatabase::GetTutorial(const Orvane::Level& level) const {
    for (const TutorialInfo& tutorial : tutorials)
        if (tutorial.level == &level) return &tutorial;
    return nullptr;
}

namespace {

glm::ivec2 StepOf(Orvane::FieldDirection direction) {
    switch (direction) {
        case Orvane::FieldDirection::Left:
            return {-1, 0};
        case Orvane::FieldDirection::Up:
            return {0, -1};  // row 0 is the top row
        case Orvane::FieldDirection::Right:
            return {1, 0};
        case Orvane::FieldDirection::Down:
            break;
    }
    return {0, 1};
}

// Whether `swipe` sends its car over one of the `gates` cells on its way to the field's edge.
bool DrivesThroughAGate(const Orvane::Level& level, const Orvane::LevelSwipe& swipe,
                        const std::vector<glm::ivec2>& gates) {
    // Precondition: swipe.carId is an index into this level's movableObjects.
    const Orvane::MovableObjectData& car = level.movableObjects[static_cast<size_t>(swipe.carId)];
    if (!car.element) return false;
    const glm::ivec2 step = StepOf(swipe.direction);
    // Each cell the car covers is walked to the edge, starting one step ahead. A cell at (2, 3)
    // going Up tests (2, 2), (2, 1) and (2, 0), then stops at y = -1. Other cars on the way are
    // ignored.
    for (glm::ivec2 cell : car.element->fieldElement.GetGridCells(car.position, car.angle))
        for (cell += step; cell.x >= 0 && cell.y >= 0 && cell.x < level.size.x && cell.y < level.size.y;
             cell += step)
            if (std::find(gates.begin(), gates.end(), cell) != gates.end()) return true;
    return false;
}

}  // namespace

std::optional<TutorialInfo> TutorialDatabase::ForFirstGate(const Orvane::LevelDatabase& database) {
    for (int id = 0; id < database.LevelsCount(); ++id) {
        const Orvane::Level& level = *database.GetLevel(id);
        std::vector<glm::ivec2> gates;
        for (const Orvane::ObstacleData& obstacle : level.obstacles)
            if (obstacle.element && obstacle.element->isMoving)
                for (glm::ivec2 cell :
                     obstacle.element->fieldElement.GetGridCells(obstacle.position, obstacle.angle))
                    gates.push_back(cell);
        if (gates.empty()) continue;
        TutorialInfo info;
        info.level = &level;
        info.seenKey = Orvane::SettingsKey::GateTutorialSeen;
        for (const Orvane::LevelSwipe& swipe : level.solution) {
            info.steps.push_back({swipe.carId, DirectionOf(swipe.direction)});
            // The step is pushed before this test, so the crossing swipe is the last step and the
            // one that gets the tip. If the third swipe is the first to cross, the script has
            // three steps. If none crosses, the info is dropped and the next level is tried.
            if (!DrivesThroughAGate(level, swipe, gates)) continue;
            info.steps.back().tipKey = "Text_description_parking_gate_tutorial";
            return info;
        }
    }
    return std::nullopt;
}

TutorialInfo::SwipeDirection TutorialDatabase::DirectionOf(Orvane::FieldDirection direction) {
    using Direction = TutorialInfo::SwipeDirection;
    switch (direction) {
        case Orvane::FieldDirection::Left:
            return Direction::Left;
        case Orvane::FieldDirection::Up:
            return Direction::Top;
        case Orvane::FieldDirection::Right:
            return Direction::Right;
        case Orvane::FieldDirection::Down:
            break;
    }
    return Direction::Down;
}

// An empty solution gives a script with no steps. seenKey stays unset, so this script is not
// marked as shown once.
TutorialInfo TutorialDatabase::FromSolution(const Orvane::Level& level) {
    TutorialInfo info;
    info.level = &level;
    for (const Orvane::LevelSwipe& swipe : level.solution)
        info.steps.push_back({swipe.carId, DirectionOf(swipe.direction)});
    return info;
}

}  // namespace mm
