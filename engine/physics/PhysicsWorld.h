#pragma once
// PhysicsWorld: the one Bullet world of the running game. Made when the first collider is
// enabled (queries never make one); stepped after FixedUpdate at every fixed step (FramePhase::FixedStep);
// freed at FramePhase::Shutdown. Colliders leave it with their objects, so a scene load leaves
// only the colliders of the objects kept across loads.
//
// A step (after FixedUpdate, where ConstantForce adds its force): Transforms of static,
// kinematic and externally moved bodies → Bullet; one Bullet step of Time::FixedDeltaTime(); dynamic bodies →
// Transforms; then the touching pairs are compared with the last step's and the callbacks dispatched:
// OnCollisionEnter (first step touching), OnCollisionStay (later steps), OnCollisionExit
// (no longer touching), OnTriggerEnter/Exit for pairs with a trigger.
// Events are collected first and sent afterwards; a handler may destroy, deactivate or move
// anything: events of colliders that left meanwhile are dropped, never sent to freed objects.

#include <glm/glm.hpp>

#include <cstddef>
#include <memory>

namespace mm {

class Collider;
class RigidBody;
struct PhysicsWorldState;

class PhysicsWorld {
public:
    // The world, made (and hooked into the frame) on first call.
    static PhysicsWorld& Get();
    // Whether a world exists; nothing makes one.
    static bool Exists();
    // Frees the world and all Bullet memory (the Shutdown hook; tests may call it). Colliders
    // still enabled then stay out of the next world until they are enabled again.
    static void Destroy();

    // One step of `dt` seconds (the FixedStep hook calls it with the fixed step).
    void Step(float dt);
    // Brings Bullet up to date with moved Transforms without stepping (used by queries).
    void SyncTransforms();

    // Colliders in the world, and touching pairs at the last step.
    size_t ColliderCount() const;
    size_t TouchingPairCount() const;

    // Used by the components: a collider entering or leaving, a body's settings changing.
    void Add(Collider* collider);
    // With sendExits, the colliders it touched hear OnCollisionExit/OnTriggerExit (both sides).
    void Remove(Collider* collider, bool sendExits = true);
    // Remakes the Bullet objects of the colliders on `body`'s object and below (body type,
    // shape, trigger flag), keeping their touching pairs.
    void RebuildUnder(const RigidBody* body);
    void Rebuild(Collider* collider);

    PhysicsWorldState& State() { return *_State; }

    ~PhysicsWorld();

private:
    PhysicsWorld();
    std::unique_ptr<PhysicsWorldState> _State;
};

}  // namespace mm
