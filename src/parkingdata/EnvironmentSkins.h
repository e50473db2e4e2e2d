#pragma once
// EnvironmentSkins: the game's environment skins — City (the default), Snow and Desert — each
// with its scenery colours and an obstacle model for every obstacle type.

#include "src/parkingdata/EnvironmentSkinProduct.h"

#include <memory>
#include <vector>

namespace mm {

// Ids start at `firstId`, in the order above.
std::vector<std::unique_ptr<EnvironmentSkinProduct>> CreateEnvironmentSkins(int firstId);

}  // namespace mm
