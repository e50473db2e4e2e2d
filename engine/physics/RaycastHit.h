#pragma once
// RaycastHit: where a ray met a collider.

#include <glm/glm.hpp>

namespace mm {

class Collider;
class RigidBody;
class Transform;

struct RaycastHit {
    glm::vec3 point{0};
    glm::vec3 normal{0};  // unit surface normal at the point, facing the ray's origin
    float distance = 0;   // from the ray's origin along its direction
    Collider* collider = nullptr;
    RigidBody* rigidBody = nullptr;  // the collider's body, null for a static collider
    Transform* transform = nullptr;  // the collider's transform
};

}  // namespace mm
