#pragma once
// ObstacleModels: the low-poly obstacle models of the environment skins. Each shape is one
// shared mesh per template (vertex colours, flat shading, like the cars of src/art); a gate's
// moving posts are a second mesh.

#include "engine/render/Color.h"
#include "src/parkingdata/ObstacleTemplate.h"

#include <string>

namespace mm {

enum class ObstacleShape {
    TrafficCone,
    Snowman,
    Cactus,
    StripedBarrier,  // footprint 1 x 2 and longer
    SnowBank,        // likewise
    HayBales,        // likewise
    StopSign,
    PineTree,
    Boulder,
    Bollards,  // the moving gate: posts that sink into the ground and rise again
};

struct ObstacleLook {
    ObstacleShape shape = ObstacleShape::TrafficCone;
    Color main;
    Color second;  // bands, stripes, snow caps
    Color detail;  // base, pole, trunk
};

// A template of `kind` ("Cone", "Barrier", "Sign", "Gate") with the given footprint and look.
ObstacleTemplate MakeObstacleTemplate(std::string kind, glm::ivec2 footprint, const ObstacleLook& look);

}  // namespace mm
