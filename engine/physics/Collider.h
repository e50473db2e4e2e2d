#pragma once
// Collider: a shape that takes part in physics, placed at its object's transform plus `Center`
// (in local space, scaled with the object). Abstract: BoxCollider and SphereCollider give the
// shape.
//
// A collider joins the physics world when it is enabled on an active object and leaves it when
// disabled, deactivated or destroyed; a collider that leaves while touching others sends the
// matching Exit callbacks (to both sides) before it goes.
//
// Its body is the nearest RigidBody on its object or a parent (AttachedRigidBody):
//  - none: a static collider; moving its transform still moves it (at the next step);
//  - a kinematic body: the collider follows its transform, pushes dynamic bodies and reports
//    contacts with static, kinematic and dynamic colliders alike;
//  - a dynamic body on the same object: the collider is the body's simulated shape (one
//    simulated collider per body: the first enabled collider of the object);
//  - a dynamic body on a parent, or a further collider of a dynamic body's object: follows
//    its transform like a kinematic collider.
// A collider put under another parent finds its body again at the next step.
// Callbacks go to every component (disabled ones too) of the collider's object and, when the body sits on
// another object (a parent), to every component of the body's object too.
//
// A trigger collider has no physical response: it reports OnTriggerEnter/Exit instead of
// collisions, with every other collider that is not static when it is static itself.

#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <memory>

class btCollisionShape;

namespace mm {

class RigidBody;
class PhysicsWorld;
struct PhysicsBody;

class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return _IsTrigger; }
    void SetIsTrigger(bool isTrigger);

    const glm::vec3& Center() const { return _Center; }
    void SetCenter(const glm::vec3& center);

    // The body this collider moves with, or null when it is static.
    RigidBody* AttachedRigidBody() const;
    // Whether the collider is in the physics world now.
    bool IsInWorld() const { return _Body != nullptr; }

    // World-space centre of the shape.
    glm::vec3 WorldCenter() const;

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

protected:
    // The shape for the object's world scale `scale`, without the centre offset.
    virtual std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const = 0;
    // Rebuilds the shape after a size change (no-op while out of the world).
    void RefreshShape();

private:
    friend class PhysicsWorld;
    friend class RigidBody;
    friend struct PhysicsBody;

    bool _IsTrigger = false;
    glm::vec3 _Center{0};
    PhysicsBody* _Body = nullptr;  // owned by the PhysicsWorld
};

}  // namespace mm
