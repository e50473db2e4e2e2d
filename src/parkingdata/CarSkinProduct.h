#pragma once
// CarSkinProduct: a car skin — one car model template per car type, by the type's shop index.

#include "src/parkingdata/CarTemplate.h"
#include "src/parkingdata/StoreProduct.h"

#include <vector>

namespace mm {

class CarSkinProduct : public StoreProduct {
public:
    std::vector<CarTemplate> movableObjects;  // by shop index

    // Null for an index outside the list.
    const CarTemplate* GetMovableObject(int shopIndex) const;

    bool IsUnlocked() const override;  // the id is in the store's saved unlocked list
    bool CanBeUnlocked() const override { return true; }
    // Applies the skin at once through the store's host (the parking game).
    void Unlock() override;
};

}  // namespace mm
