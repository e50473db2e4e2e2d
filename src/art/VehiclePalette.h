#pragma once
// The colours every vehicle shares, whatever its body: tyres, glass, lights and the shadow under
// it, so cars, vans and buses read as one fleet.

#include "engine/render/Color.h"

namespace mm::VehiclePalette {

inline constexpr Color kTyre = Color::Hex(0x22252B);
inline constexpr Color kGlass = Color::Hex(0x2E4A6B);
inline constexpr Color kTailLight = Color::Hex(0xFF3B3B);
inline constexpr Color kShadow = Color::Hex(0x161922);

}  // namespace mm::VehiclePalette
