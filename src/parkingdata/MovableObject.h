#pragma once
// MovableObject: a car type. Its model comes from the selected car skin, which lists one model
// template per car type at the type's shop index.

#include "src/parkingdata/FieldElement.h"

#include <string>

namespace mm {

class CarTemplate;
class StoreProduct;

class MovableObject {
public:
    std::string name;  // the type's name in the level file ("Car1x2")
    int shopIndex = 0;
    Orvane::FieldElement fieldElement;

    glm::ivec2 Size() const { return fieldElement.size; }
    // The model of this type in `carSkin`: null when the product is not a car skin or has no
    // model at this type's shop index. The parking scene passes its selected car skin.
    const CarTemplate* Prefab(const StoreProduct* carSkin) const;
};

}  // namespace mm
