/*
 * Finds an obstacle type's model in a skin; a null or non-environment product fails the cast and
 * yields null.
 */
#include "src/parkingdata/Obstacle.h"

#include "src/parkingdata/EnvironmentSkinProduct.h"

namespace mm {

const ObstacleTemplate* Obstacle::Prefab(const StoreProduct* environmentSkin) const {
    const auto* skin = dynamic_cast<const EnvironmentSkinProduct*>(environmentSkin);
    return skin ? skin->GetObstacleObject(shopIndex) : nullptr;
}

}  // namespace mm
