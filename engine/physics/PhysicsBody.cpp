/*
 * Links one collider to its Bullet rigid body. Build makes the shape and body, ApplyDynamics
 * copies the RigidBody settings, PushPose carries Transform changes to Bullet, and WriteBack
 * carries the simulated pose back. The last two share syncedVersion, which tells a Transform
 * change made elsewhere from one already exchanged. Build must come first, as the others use the
 * body it makes.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace mm {

namespace {

// A mirrored object has negative scale, but shapes need positive sizes: (-2, 1, 1) gives (2, 1,
// 1).
glm::vec3 AbsScale(const Transform& t) {
    return glm::abs(t.LossyScale());
}

btVector3 FreezeFactors(RigidBodyConstraints c, RigidBodyConstraints x, RigidBodyConstraints y,
                        RigidBodyConstraints z) {
    return {HasConstraint(c, x) ? 0.0f : 1.0f, HasConstraint(c, y) ? 0.0f : 1.0f,
            HasConstraint(c, z) ? 0.0f : 1.0f};
}

}  // namespace

void PhysicsBody::Build(const glm::vec3& gravity) {
    const Transform& t = *collider->GetTransform();
    scale = AbsScale(t);
    shape = collider->MakeShape(scale);
    // Bullet treats zero mass as immovable, which suits both static and kinematic bodies.
    float mass = kind == BodyKind::Dynamic ? rigidBody->Mass() : 0.0f;
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
    info.m_startWorldTransform = ColliderPose();
    body = std::make_unique<btRigidBody>(info);
    body->setUserPointer(this);
    // Gravity is ours to give per body (useGravity), not the world's.
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    int flags = body->getCollisionFlags();
    if (collider->IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (kind == BodyKind::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body->setCollisionFlags(flags);
    // Moved by position: must stay awake so it meets static and resting colliders.
    if (kind == BodyKind::Kinematic) body->setActivationState(DISABLE_DEACTIVATION);
    if (kind == BodyKind::Dynamic) ApplyDynamics(gravity);
    // The body starts at the current pose, so the next PushPose has nothing to do until the
    // Transform changes.
    syncedVersion = t.Version();
}

void PhysicsBody::ApplyDynamics(const glm::vec3& gravity) {
    if (kind != BodyKind::Dynamic) return;
    btVector3 inertia(0, 0, 0);
    shape->calculateLocalInertia(rigidBody->Mass(), inertia);
    body->setMassProps(rigidBody->Mass(), inertia);
    body->updateInertiaTensor();
    body->setGravity(rigidBody->UseGravity() ? ToBt(gravity) : btVector3(0, 0, 0));
    body->setDamping(rigidBody->Drag(), rigidBody->AngularDrag());
    RigidBodyConstraints c = rigidBody->Constraints();
    btVector3 linear =
        FreezeFactors(c, RigidBodyConstraints::FreezePositionX, RigidBodyConstraints::FreezePositionY,
                      RigidBodyConstraints::FreezePositionZ);
    btVector3 angular =
        FreezeFactors(c, RigidBodyConstraints::FreezeRotationX, RigidBodyConstraints::FreezeRotationY,
                      RigidBodyConstraints::FreezeRotationZ);
    body->setLinearFactor(linear);
    body->setAngularFactor(angular);
    // The factors limit later changes only, so speed already present on a frozen axis is removed
    // here: (3, -2, 0) with Y frozen becomes (3, 0, 0).
    body->setLinearVelocity(body->getLinearVelocity() * linear);
    body->setAngularVelocity(body->getAngularVelocity() * angular);
    // A sleeping body would otherwise not react to new gravity or loosened constraints.
    body->activate(true);
}

int PhysicsBody::Group() const {
    switch (kind) {
        case BodyKind::Static:
            return kStaticGroup;
        case BodyKind::Kinematic:
            return kKinematicGroup;
        case BodyKind::Dynamic:
            return kDynamicGroup;
    }
    return kStaticGroup;
}

int PhysicsBody::Mask() const {
    int all = kStaticGroup | kKinematicGroup | kDynamicGroup;
    // Static colliders skip each other, so pairs of them produce no contacts or trigger events.
    return kind == BodyKind::Static ? all & ~kStaticGroup : all;
}

btTransform PhysicsBody::ColliderPose() const {
    const Transform& t = *collider->GetTransform();
    glm::quat rotation = t.Rotation();
    // The centre is scaled, then rotated: centre (0, 1, 0) at scale 2 lies 2 units along the
    // object's own up axis.
    glm::vec3 position = t.Position() + rotation * (collider->Center() * scale);
    return btTransform(ToBt(rotation), ToBt(position));
}

void PhysicsBody::WriteBack() {
    const btTransform& pose = body->getWorldTransform();
    glm::quat rotation = ToGlm(pose.getRotation());
    // Undoes the offset added in ColliderPose, as Bullet's pose is that of the shape's centre.
    glm::vec3 position = ToGlm(pose.getOrigin()) - rotation * (collider->Center() * scale);
    Transform& t = *collider->GetTransform();
    // A body held still (frozen, resting) leaves its Transform, and the renderers' caches, alone.
    if (t.Rotation() != rotation) t.SetRotation(rotation);
    if (t.Position() != position) t.SetPosition(position);
    // Setting the pose may change the version; recording it keeps PushPose from sending Bullet's
    // own result back.
    syncedVersion = t.Version();
}

PhysicsBody::PushResult PhysicsBody::PushPose() {
    const Transform& t = *collider->GetTransform();
    if (t.Version() == syncedVersion) return PushResult::Unchanged;
    // A shape is built for one scale, so the caller has to rebuild. syncedVersion stays old here,
    // and the change is reported again until that happens.
    if (glm::any(glm::notEqual(AbsScale(t), scale))) return PushResult::Rescaled;
    syncedVersion = t.Version();
    btTransform pose = ColliderPose();
    // A kinematic body keeps its interpolation pose: Bullet derives its velocity from the move.
    body->setWorldTransform(pose);
    // For other kinds both poses move together, so that a jump is not taken for motion.
    if (kind != BodyKind::Kinematic) body->setInterpolationWorldTransform(pose);
    if (kind == BodyKind::Dynamic) body->activate(true);
    return PushResult::Moved;
}

glm::vec3 PhysicsBody::LinearVelocity() const {
    return kind == BodyKind::Static ? glm::vec3(0) : ToGlm(body->getLinearVelocity());
}

}  // namespace mm
