/*
 * Holds a body's settings and turns them into Bullet calls on the one collider that simulates it.
 * That collider is looked up on each call through SimulatedBody, since it can change as colliders
 * come and go. Entering or leaving the world and switching kinematic make PhysicsWorld rebuild the
 * colliders, while mass, drag, gravity and constraints go to the existing Bullet body. Without a
 * simulated body, velocities wait in the pending fields and forces are dropped.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace mm {

namespace {

// The simulated Bullet body when it moves under forces, else null.
btRigidBody* DynamicBodyOf(const PhysicsBody* body) {
    // A kinematic body also gives null, which is how forces and velocity changes come to ignore
    // it.
    return body && body->kind == BodyKind::Dynamic ? body->body.get() : nullptr;
}

}  // namespace

RigidBody::~RigidBody() {
    // Normally done at OnDisable; never leave colliders pointing at a freed body.
    if (_IsInWorld) {
        // Cleared before the rebuild, because FindAttachedBody skips bodies out of the world;
        // otherwise the colliders would attach to this one again.
        _IsInWorld = false;
        if (PhysicsWorld::Exists()) PhysicsWorld::Get().RebuildUnder(this);
    }
}

void RigidBody::OnEnable() {
    // Set before the rebuild so that FindAttachedBody accepts this body.
    _IsInWorld = true;
    if (PhysicsWorld::Exists()) PhysicsWorld::Get().RebuildUnder(this);
}

void RigidBody::OnDisable() {
    // With the flag down, the colliders fall to a body further up the hierarchy or become static.
    _IsInWorld = false;
    if (PhysicsWorld::Exists()) PhysicsWorld::Get().RebuildUnder(this);
}

PhysicsBody* RigidBody::SimulatedBody() const {
    // Searching this object is enough, as Rebuild never makes a child's collider primary.
    for (Collider* collider : GetGameObject()->GetComponents<Collider>())
        if (collider->_Body && collider->_Body->isPrimary && collider->_Body->rigidBody == this)
            return collider->_Body;
    return nullptr;
}

void RigidBody::SetIsKinematic(bool isKinematic) {
    if (_IsKinematic == isKinematic) return;
    _IsKinematic = isKinematic;
    // The body kind is chosen in Rebuild. Out of the world the flag is just stored, and the
    // rebuild from OnEnable picks it up.
    if (_IsInWorld && PhysicsWorld::Exists()) PhysicsWorld::Get().RebuildUnder(this);
}

void RigidBody::SetUseGravity(bool useGravity) {
    _UseGravity = useGravity;
    if (PhysicsBody* body = SimulatedBody()) body->ApplyDynamics(Physics::Gravity());
}

void RigidBody::SetMass(float mass) {
    // Bullet treats a mass of zero as static, so 0 or -5 is stored as 0.0001.
    _Mass = std::max(mass, 1e-4f);
    if (PhysicsBody* body = SimulatedBody()) body->ApplyDynamics(Physics::Gravity());
}

void RigidBody::SetDrag(float drag) {
    // Bullet's damping is a share from 0 to 1, so 1.5 is stored as 1.
    _Drag = std::clamp(drag, 0.0f, 1.0f);
    if (PhysicsBody* body = SimulatedBody()) body->ApplyDynamics(Physics::Gravity());
}

void RigidBody::SetAngularDrag(float angularDrag) {
    _AngularDrag = std::clamp(angularDrag, 0.0f, 1.0f);
    if (PhysicsBody* body = SimulatedBody()) body->ApplyDynamics(Physics::Gravity());
}

void RigidBody::SetConstraints(RigidBodyConstraints constraints) {
    _Constraints = constraints;
    if (PhysicsBody* body = SimulatedBody()) body->ApplyDynamics(Physics::Gravity());
}

glm::vec3 RigidBody::Velocity() const {
    PhysicsBody* body = SimulatedBody();
    return body ? ToGlm(body->body->getLinearVelocity()) : _PendingVelocity;
}

void RigidBody::SetVelocity(const glm::vec3& velocity) {
    PhysicsBody* body = SimulatedBody();
    // Three cases: no simulated body stores the value for Rebuild, a kinematic one ignores it, a
    // dynamic one takes it at once.
    if (!body) {
        _PendingVelocity = velocity;
    } else if (btRigidBody* b = DynamicBodyOf(body)) {
        b->setLinearVelocity(ToBt(velocity) * b->getLinearFactor());
        // A zero velocity does not wake a sleeping body.
        if (velocity != glm::vec3(0)) b->activate(true);
    }
}

glm::vec3 RigidBody::AngularVelocity() const {
    PhysicsBody* body = SimulatedBody();
    return body ? ToGlm(body->body->getAngularVelocity()) : _PendingAngularVelocity;
}

void RigidBody::SetAngularVelocity(const glm::vec3& angularVelocity) {
    PhysicsBody* body = SimulatedBody();
    if (!body) {
        _PendingAngularVelocity = angularVelocity;
    } else if (btRigidBody* b = DynamicBodyOf(body)) {
        // The angular factor drops spin about locked axes, as the linear one does for movement.
        b->setAngularVelocity(ToBt(angularVelocity) * b->getAngularFactor());
        if (angularVelocity != glm::vec3(0)) b->activate(true);
    }
}

void RigidBody::AddForce(const glm::vec3& force, ForceMode mode) {
    btRigidBody* b = DynamicBodyOf(SimulatedBody());
    if (!b) return;
    // Bullet does not wake a sleeping body when a force is applied, and the force would have no
    // effect on it.
    b->activate(true);
    switch (mode) {
        case ForceMode::Force:
            b->applyCentralForce(ToBt(force));
            break;
        case ForceMode::Acceleration:
            // Multiplying by the mass cancels Bullet's division by it: 3 m/s² on a mass of 2
            // becomes a force of 6, which again accelerates by 3.
            b->applyCentralForce(ToBt(force * _Mass));
            break;
        case ForceMode::Impulse:
            b->applyCentralImpulse(ToBt(force));
            break;
        case ForceMode::VelocityChange:
            // An impulse changes the velocity immediately: a change of 5 on a mass of 2 is an
            // impulse of 10.
            b->applyCentralImpulse(ToBt(force * _Mass));
            break;
    }
}

void RigidBody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    btRigidBody* b = DynamicBodyOf(SimulatedBody());
    if (!b) return;
    b->activate(true);
    btVector3 t = ToBt(torque);
    // The mass-free modes turn an angular acceleration into a torque through the inertia.
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange)
        t = b->getInvInertiaTensorWorld().inverse() * t;
    // These two modes add up until the next step; the impulse modes change the angular velocity
    // right away.
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
        b->applyTorque(t);
    else
        b->applyTorqueImpulse(t);
}

void RigidBody::AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    PhysicsBody* body = SimulatedBody();
    if (!DynamicBodyOf(body)) return;
    glm::vec3 center = ToGlm(body->body->getWorldTransform().getOrigin());
    float distance = glm::length(center - position);
    if (radius > 0 && distance > radius) return;
    // Only the direction uses the lowered blast point; distance and falloff keep the real one. For
    // a blast at the origin, a body at (3, 0, 0) and upwardsModifier 4, away is (3, 4, 0) and the
    // direction (0.6, 0.8, 0). With radius 6 the falloff is 1 - 3/6 = 0.5, so a force of 100 gives
    // (30, 40, 0).
    glm::vec3 away = center - (position - glm::vec3(0, upwardsModifier, 0));
    float length = glm::length(away);
    // A body at the blast point itself is thrown straight up.
    glm::vec3 direction = length > 1e-6f ? away / length : glm::vec3(0, 1, 0);
    float falloff = radius > 0 ? 1 - distance / radius : 1;
    AddForce(direction * (force * falloff), mode);
}

void RigidBody::MovePosition(const glm::vec3& position) {
    // Bullet learns of the move at the next SyncTransforms, from a step or a query.
    GetTransform()->SetPosition(position);
}

void RigidBody::MoveRotation(const glm::quat& rotation) {
    GetTransform()->SetRotation(rotation);
}

void RigidBody::WakeUp() {
    if (btRigidBody* b = DynamicBodyOf(SimulatedBody())) b->activate(true);
}

bool RigidBody::IsSleeping() const {
    btRigidBody* b = DynamicBodyOf(SimulatedBody());
    // False for a kinematic body and when there is no simulated body.
    return b && !b->isActive();
}

}  // namespace mm
