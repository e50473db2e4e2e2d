/*
 * Ties a collider's life to the physics world: enabling adds it, disabling or destruction removes
 * it, and changed settings rebuild its shape. A set _Body marks it as being in the world, and
 * PhysicsWorld::Exists guards the paths that may run after the world is gone.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace mm {

Collider::~Collider() {
    // Normally gone at OnDisable. A collider half torn down is no one's news: leave silently.
    if (_Body && PhysicsWorld::Exists()) PhysicsWorld::Get().Remove(this, false);
}

void Collider::SetIsTrigger(bool isTrigger) {
    if (_IsTrigger == isTrigger) return;
    _IsTrigger = isTrigger;
    RefreshShape();
}

void Collider::SetCenter(const glm::vec3& center) {
    _Center = center;
    RefreshShape();
}

RigidBody* Collider::AttachedRigidBody() const {
    return _Body ? _Body->rigidBody : nullptr;
}

glm::vec3 Collider::WorldCenter() const {
    return GetTransform()->TransformPoint(_Center);
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(this);
}

void Collider::OnDisable() {
    if (_Body && PhysicsWorld::Exists()) PhysicsWorld::Get().Remove(this);
}

void Collider::RefreshShape() {
    // Out of the world there is nothing to rebuild; PhysicsBody::Build reads the current settings
    // later.
    if (_Body && PhysicsWorld::Exists()) PhysicsWorld::Get().Rebuild(this);
}

}  // namespace mm
