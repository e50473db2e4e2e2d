#pragma once
// PhysicsWorldState: the Bullet objects behind PhysicsWorld (internal to the physics module).

#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsBody.h"

#include <memory>
#include <vector>

namespace mm {

// Keeps the colliders of one body from meeting each other.
struct SameBodyFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

struct PhysicsWorldState {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    SameBodyFilter filter;
    glm::vec3 gravity{0, -9.81f, 0};
    std::vector<std::unique_ptr<PhysicsBody>> bodies;
    ContactTracker contacts;
};

}  // namespace mm
