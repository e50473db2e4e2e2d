#pragma once
// ObstacleData: one obstacle of one level — its type, anchor cell and heading.

#include <glm/glm.hpp>

namespace mm {
class Obstacle;
}

namespace mm::Orvane {

struct ObstacleData {
    const mm::Obstacle* element = nullptr;  // owned by the LevelDatabase
    glm::ivec2 position{0};
    int angle = 0;

    const mm::Obstacle* Obstacle() const { return element; }
    glm::ivec2 Position() const { return position; }
    int Angle() const { return angle; }
};

}  // namespace mm::Orvane
