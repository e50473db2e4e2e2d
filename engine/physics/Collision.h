#pragma once
// Collision: what one side of a touching pair learns about the other, passed to
// OnCollisionEnter/Stay/Exit. The pointers are valid during the call only.

#include <glm/glm.hpp>

#include <vector>

namespace mm {

class Collider;
class GameObject;
class RigidBody;

struct ContactPoint {
    glm::vec3 point{0};    // world position, halfway between the two surfaces
    glm::vec3 normal{0};   // unit, pointing from the other collider towards this one
    float separation = 0;  // negative while the shapes overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

class Collision {
public:
    Collider* collider = nullptr;      // the other collider
    RigidBody* rigidBody = nullptr;    // the other collider's body, null for a static collider
    GameObject* gameObject = nullptr;  // the other collider's object
    // Velocity of the other body relative to this one (other minus this) at the step.
    glm::vec3 relativeVelocity{0};
    // Empty in OnCollisionExit.
    std::vector<ContactPoint> contacts;
};

}  // namespace mm
