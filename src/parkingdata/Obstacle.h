#pragma once
// Obstacle: an obstacle type. Its model comes from the selected environment skin, which lists
// one obstacle model template per obstacle type at the type's shop index.

#include "src/parkingdata/FieldElement.h"

#include <string>

namespace mm {

class ObstacleTemplate;
class StoreProduct;

class Obstacle {
public:
    std::string name;  // the type's name in the level file ("Cone")
    int shopIndex = 0;
    Orvane::FieldElement fieldElement;
    // Moves through open and closed stops (a gate): its cells are free while it is open.
    bool isMoving = false;

    glm::ivec2 Size() const { return fieldElement.size; }
    // The model of this type in `environmentSkin`: null when the product is not an environment
    // skin or has no model at this type's shop index.
    const ObstacleTemplate* Prefab(const StoreProduct* environmentSkin) const;
};

}  // namespace mm
