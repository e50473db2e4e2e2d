#pragma once
// PathLevelGeometry: the sizes and speeds a path level is built and driven with, shared by the
// level scene (which makes the colliders), the cars (which drive) and the level tool (which
// proves that the cars driving their routes never touch).

#include "src/art/CarModel.h"
#include "src/pathlevels/data/PathLevelData.h"

#include <glm/vec3.hpp>

namespace mm {

struct PathLevelGeometry {
    static constexpr float kCarScale = 1.1f;
    // A car's collider in its own (unscaled) space: a little inside the model.
    static constexpr glm::vec3 kCarCollider{CarModel::kWidth * 0.9f, CarModel::kHeight * 0.8f,
                                            CarModel::kLength * 0.98f};
    // The collider on the ground, across and along the car's heading.
    static constexpr float kCarFootprintWidth = kCarCollider.x * kCarScale;
    static constexpr float kCarFootprintLength = kCarCollider.z * kCarScale;
    static constexpr glm::vec3 kObstacleSize{1.2f, 0.8f, 1.2f};
    // The painted frame of a bay and the width of its bars: a parked car stands inside the bars.
    static constexpr float kBayFrameSide = PathLevelData::kCellSize - 0.2f;
    static constexpr float kBayFrameBar = 0.1f;
    // Cars drive their paths at this many world units per second and take this long to turn
    // towards each new path point.
    static constexpr float kDriveSpeed = 5;
    static constexpr float kLookSeconds = 0.1f;
};

}  // namespace mm
