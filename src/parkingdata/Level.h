#pragma once
// Level: one parking level — the field size in cells and its obstacles and cars in spawn order.
// A Level is the identity of that level; it is owned by its LevelDatabase and never copied.

#include "src/parkingdata/MovableObjectData.h"
#include "src/parkingdata/ObstacleData.h"

#include <cstdint>
#include <vector>

namespace mm::Orvane {

// The way a swipe sends a car across the field, as the player sees it: Up is towards the top
// row (+z), Right towards the last column (+x).
enum class FieldDirection : int32_t { Left = 0, Up = 1, Right = 2, Down = 3 };

// One swipe of a shortest solution: the car's index in `movableObjects` and where it drives;
// `isGateClosed`: made while the gate ahead is closed, so the car stops in front of it.
struct LevelSwipe {
    int carId = 0;
    FieldDirection direction = FieldDirection::Up;
    bool isGateClosed = false;

    bool operator==(const LevelSwipe&) const = default;
};

class Level {
public:
    glm::ivec2 size{0};  // x = width W (scene x), y = height H (scene z)
    std::vector<ObstacleData> obstacles;
    std::vector<MovableObjectData> movableObjects;
    int minimumSwipes = 0;             // the solver's proof: the fewest swipes that clear the field
    std::vector<LevelSwipe> solution;  // one shortest solution (tutorials, hints)

    Level() = default;
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    glm::ivec2 Size() const { return size; }
    const std::vector<MovableObjectData>& MovableObjects() const { return movableObjects; }
    int ObstaclesCount() const { return static_cast<int>(obstacles.size()); }
    // No range check: callers pass 0 .. ObstaclesCount() - 1.
    const ObstacleData& GetObstacle(int index) const { return obstacles[static_cast<size_t>(index)]; }
};

}  // namespace mm::Orvane
