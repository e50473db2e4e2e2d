#pragma once
// LongVehicleMesh: buses and trucks for footprints three or more cells long, where a stretched
// car would look wrong. Built like the cars of src/art (flat-shaded, vertex colours, one mesh),
// nose towards +z, centred on the origin, standing on y = 0.

#include "engine/render/Color.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace mm {

enum class LongVehicleKind { Bus, BoxTruck, Tanker, Limousine };

struct LongVehicleStyle {
    LongVehicleKind kind = LongVehicleKind::Bus;
    Color body;
    Color accent;  // stripes, cab or livery
    Color roof;
    bool hasLightBar = false;  // police and service vans
};

std::shared_ptr<Mesh> BuildLongVehicleMesh(const LongVehicleStyle& style, float length, float width);

}  // namespace mm
