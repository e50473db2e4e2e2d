#pragma once
// CarSkins: the game's car skins — City (the default), Taxi, Sport and Police — each with a car
// model for every car type, in a few colours.

#include "src/parkingdata/CarSkinProduct.h"

#include <memory>
#include <vector>

namespace mm {

// Ids start at `firstId`, in the order above.
std::vector<std::unique_ptr<CarSkinProduct>> CreateCarSkins(int firstId);

}  // namespace mm
