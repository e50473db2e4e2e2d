/*
 * Looks up a skin's car template by shop index, reads its unlocked state from the store's saved
 * data and hands the skin to the store host, if there is one.
 */
#include "src/parkingdata/CarSkinProduct.h"

#include "src/parkingdata/StoreController.h"
#include "src/parkingdata/StoreHost.h"

namespace mm {

const CarTemplate* CarSkinProduct::GetMovableObject(int shopIndex) const {
    if (shopIndex < 0 || shopIndex >= static_cast<int>(movableObjects.size())) return nullptr;
    return &movableObjects[static_cast<size_t>(shopIndex)];
}

bool CarSkinProduct::IsUnlocked() const {
    return Orvane::StoreController::savedData.IsUnlocked(id);
}

void CarSkinProduct::Unlock() {
    if (StoreHost* host = Orvane::StoreController::Host()) host->SetCarSkin(this);
}

}  // namespace mm
