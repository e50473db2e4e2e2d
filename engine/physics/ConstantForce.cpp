/*
 * Pushes its object's RigidBody in FixedUpdate; with no body or a zero force, nothing happens.
 */
#include "engine/physics/ConstantForce.h"

#include "engine/core/GameObject.h"
#include "engine/physics/RigidBody.h"

namespace mm {

void ConstantForce::FixedUpdate() {
    if (_Force == glm::vec3(0)) return;
    if (RigidBody* body = GetComponent<RigidBody>()) body->AddForce(_Force);
}

}  // namespace mm
