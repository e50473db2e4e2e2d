#pragma once
// PhysicsBody: the Bullet side of one collider (internal to the physics module).

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <memory>

namespace mm {

class Collider;
class RigidBody;
class Transform;

enum class BodyKind { Static, Kinematic, Dynamic };

// Broadphase groups: static colliders never meet each other.
enum BodyGroup : int { kStaticGroup = 1, kKinematicGroup = 2, kDynamicGroup = 4 };

struct PhysicsBody {
    Collider* collider = nullptr;
    RigidBody* rigidBody = nullptr;  // attached body, null when static
    bool isPrimary = false;          // the simulated collider of rigidBody
    BodyKind kind = BodyKind::Static;
    const Transform* parent = nullptr;  // the collider's parent when the body was resolved
    glm::vec3 scale{1};                 // world scale the shape was made for
    uint64_t syncedVersion = 0;         // Transform version last carried to or from Bullet
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> body;

    static PhysicsBody* Of(const btCollisionObject* object) {
        return static_cast<PhysicsBody*>(object->getUserPointer());
    }

    // Makes shape and body for the current kind; the pose from the collider's Transform.
    void Build(const glm::vec3& gravity);
    // Mass, gravity, damping and constraints of rigidBody, for a dynamic body.
    void ApplyDynamics(const glm::vec3& gravity);
    int Group() const;
    int Mask() const;

    // Collider pose (shape centre) in world space from its Transform.
    btTransform ColliderPose() const;
    // Writes the simulated pose back to the Transform of a dynamic body.
    void WriteBack();
    enum class PushResult { Unchanged, Moved, Rescaled };
    // Carries a moved Transform to Bullet; Rescaled: the shape must be remade.
    PushResult PushPose();
    glm::vec3 LinearVelocity() const;
};

inline btVector3 ToBt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
inline glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::quat ToGlm(const btQuaternion& q) {
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}

}  // namespace mm
