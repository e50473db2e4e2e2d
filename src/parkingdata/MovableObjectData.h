#pragma once
// MovableObjectData: one car of one level — its type, anchor cell and heading. A record is the
// identity of that car (a spawned car keeps a pointer to it), so levels hand out references.

#include <glm/glm.hpp>

namespace mm {
class MovableObject;
}

namespace mm::Orvane {

struct MovableObjectData {
    const mm::MovableObject* element = nullptr;  // owned by the LevelDatabase
    glm::ivec2 position{0};                      // anchor cell: column from the left, row from the top
    int angle = 0;                               // 0, 90, 180 or 270

    const mm::MovableObject* MovableObject() const { return element; }
    glm::ivec2 Position() const { return position; }
    int Angle() const { return angle; }
};

}  // namespace mm::Orvane
