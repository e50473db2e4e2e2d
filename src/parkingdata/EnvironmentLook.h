#pragma once
// EnvironmentLook: the colours of an environment skin's scenery — ground, parking-bay pattern,
// borders, roads and the blocks beside the field — for whoever builds the environment.

#include "engine/render/Color.h"

namespace mm {

struct EnvironmentLook {
    Color background;     // camera clear colour
    Color ground;         // the field's floor
    Color bayLines;       // the parking-bay pattern painted on the floor
    Color border;         // kerbs around the field
    Color road;           // roads leading away from the field
    Color roadMarking;    // dashes on the roads
    Color sceneryBase;    // the blocks beside the field (lawn, sand, snow ...)
    Color sceneryDetail;  // things standing on them (trees, houses, rocks ...)
};

}  // namespace mm
