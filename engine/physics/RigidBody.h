#pragma once
// RigidBody: makes the colliders of its object (and of its children) move as one body.
//  - Dynamic (default): moved by gravity, forces and contacts; the physics step writes its pose
//    back to the Transform. Setting the Transform (or MovePosition) teleports it, velocity kept.
//  - Kinematic: moved only by setting its position (Transform or MovePosition); it pushes
//    dynamic bodies and reports contacts with everything, static colliders included.
// Velocity, forces and constraints act on the simulated collider (see Collider.h); a body
// without an enabled collider on its own object keeps its settings and waits for one.

#include "engine/core/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

namespace mm {

class Collider;
struct PhysicsBody;

enum class ForceMode {
    Force,           // mass × distance / s², applied over the step
    Impulse,         // mass × distance / s, applied at once
    Acceleration,    // distance / s², ignores mass
    VelocityChange,  // distance / s, ignores mass
};

// Axes the physics may not move or turn; a bit set.
enum class RigidBodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidBodyConstraints operator|(RigidBodyConstraints a, RigidBodyConstraints b) {
    return static_cast<RigidBodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasConstraint(RigidBodyConstraints set, RigidBodyConstraints flag) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) == static_cast<uint32_t>(flag);
}

class RigidBody : public Component {
public:
    ~RigidBody() override;

    bool IsKinematic() const { return _IsKinematic; }
    void SetIsKinematic(bool isKinematic);
    bool UseGravity() const { return _UseGravity; }
    void SetUseGravity(bool useGravity);
    float Mass() const { return _Mass; }
    void SetMass(float mass);  // > 0; clamped to a small minimum
    // Share of the velocity lost per second, 0..1 (Bullet's damping).
    float Drag() const { return _Drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _AngularDrag; }
    void SetAngularDrag(float angularDrag);
    RigidBodyConstraints Constraints() const { return _Constraints; }
    void SetConstraints(RigidBodyConstraints constraints);

    // World-space linear velocity; a kinematic body reports the velocity of its last move and
    // ignores SetVelocity. A body entering the world starts with the velocity set while it was
    // out of it (zero by default).
    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    // World-space angular velocity, radians per second.
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& angularVelocity);

    // Forces act on dynamic bodies only and wake them.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    // A blast at `position`: pushes the body away from it, scaled down linearly with distance
    // to zero at `radius` (a radius of 0 means no falloff). `upwardsModifier` moves the blast
    // point down by that much for the direction only, so bodies are thrown upwards.
    // Nothing happens beyond the radius. With ForceMode::Force it acts over the next step.
    void AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    // Sets the Transform now; the next step carries the body there (a kinematic body gets the
    // velocity of that move).
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);

    // Wakes a resting dynamic body / lets it rest.
    void WakeUp();
    bool IsSleeping() const;
    // Whether the body counts for its colliders (enabled on an active object).
    bool IsInWorld() const { return _IsInWorld; }

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

private:
    friend class PhysicsWorld;
    friend class Collider;

    // The simulated body, or null while the object has no enabled collider in the world.
    PhysicsBody* SimulatedBody() const;

    bool _IsInWorld = false;  // between OnEnable and OnDisable
    bool _IsKinematic = false;
    bool _UseGravity = true;
    float _Mass = 1;
    float _Drag = 0;
    float _AngularDrag = 0.05f;
    RigidBodyConstraints _Constraints = RigidBodyConstraints::None;
    // Kept while no simulated body exists, applied when one appears.
    glm::vec3 _PendingVelocity{0};
    glm::vec3 _PendingAngularVelocity{0};
};

}  // namespace mm
