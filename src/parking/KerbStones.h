#pragma once
// KerbStones: the low, bevelled kerb along a side of the lot, in stones of alternating colour
// that cars leaving the lot drive over. The mesh is one unit long along x (the layout stretches
// the kerb to its side's length), cut into as many stones as the side's real length holds.

#include "engine/render/Color.h"

#include <memory>

namespace mm {

class Mesh;

inline constexpr float kKerbStoneLength = 0.5f;
inline constexpr float kKerbHeight = 0.07f;
inline constexpr float kKerbWidth = 0.18f;

// A kerb `length` world units long once stretched, its stones alternately `stone` and `stripe`.
std::shared_ptr<Mesh> BuildKerbStones(float length, const Color& stone, const Color& stripe);

}  // namespace mm
