#pragma once
// The parking field's physics layers and object tags.

#include <cstdint>

namespace mm::ParkingLayers {

inline constexpr int kCars = 8;
inline constexpr int kObstacles = 9;
inline constexpr int kButtons = 10;  // buttons placed in the 3D scene
inline constexpr int kProps = 13;    // tappable scenery

inline constexpr const char* kWorldSpaceButtonTag = "WorldSpaceButton";
inline constexpr const char* kFloorTag = "Floor";
inline constexpr const char* kCoinsGatherPointTag = "CoinsGatherPoint";

}  // namespace mm::ParkingLayers
