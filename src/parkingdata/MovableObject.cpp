/*
 * Finds a car type's model in a skin; a null or non-car product fails the cast and yields null.
 */
#include "src/parkingdata/MovableObject.h"

#include "src/parkingdata/CarSkinProduct.h"

namespace mm {

const CarTemplate* MovableObject::Prefab(const StoreProduct* carSkin) const {
    const auto* skin = dynamic_cast<const CarSkinProduct*>(carSkin);
    return skin ? skin->GetMovableObject(shopIndex) : nullptr;
}

}  // namespace mm
