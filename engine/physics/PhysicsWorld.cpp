/*
 * Owns the single Bullet world and one PhysicsBody record per collider in it. A step carries
 * changed Transforms into Bullet, simulates, writes dynamic poses back, and then compares and
 * dispatches contacts. Changes of parent, scale or owning RigidBody go through Rebuild, which
 * swaps the Bullet body but keeps the record, so the collider's _Body pointer holds until Remove
 * or the destructor.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorldState.h"
#include "engine/physics/RigidBody.h"

#include <algorithm>

namespace mm {

namespace {

std::unique_ptr<PhysicsWorld>& Instance() {
    static std::unique_ptr<PhysicsWorld> instance;
    return instance;
}

// The Exists check matters because Get would make a world here.
void OnFixedStep() {
    if (PhysicsWorld::Exists()) PhysicsWorld::Get().Step(Time::FixedDeltaTime());
}

void OnShutdown() {
    PhysicsWorld::Destroy();
}

// Kept as constants so that Get and Destroy pass the same handlers to Add and Remove.
const Event<>::Handler kFixedStepHook = Event<>::Handler::From(&OnFixedStep);
const Event<>::Handler kShutdownHook = Event<>::Handler::From(&OnShutdown);

// The nearest body in the world on the collider's object or a parent.
RigidBody* FindAttachedBody(const Collider* collider) {
    // The collider's own object comes first, so its body wins over a parent's. A body that is out
    // of the world is passed over and the search goes on upwards.
    for (const Transform* t = collider->GetTransform(); t; t = t->GetParent())
        if (RigidBody* body = t->GetGameObject()->GetComponent<RigidBody>(); body && body->IsInWorld())
            return body;
    return nullptr;
}

}  // namespace

bool SameBodyFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    // Once a filter callback is set, Bullet skips its own group and mask test, so it is repeated
    // here; without it static colliders would pair with each other.
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
        return false;
    const PhysicsBody* a = PhysicsBody::Of(static_cast<btCollisionObject*>(p0->m_clientObject));
    const PhysicsBody* b = PhysicsBody::Of(static_cast<btCollisionObject*>(p1->m_clientObject));
    // Static colliders have a null rigidBody; the null test keeps two nulls from counting as the
    // same body.
    return !(a && b && a->rigidBody && a->rigidBody == b->rigidBody);
}

PhysicsWorld::PhysicsWorld() : _State(std::make_unique<PhysicsWorldState>()) {
    _State->gravity = Physics::Gravity();
    _State->world.setGravity(ToBt(_State->gravity));
    _State->broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&_State->filter);
}

PhysicsWorld::~PhysicsWorld() {
    // The bodies vector is destroyed before the Bullet world, so each body must leave the world
    // first. Clearing _Body makes a later Remove or Rebuild of that collider return early.
    for (auto& body : _State->bodies) {
        _State->world.removeRigidBody(body->body.get());
        body->collider->_Body = nullptr;
    }
}

PhysicsWorld& PhysicsWorld::Get() {
    auto& instance = Instance();
    if (!instance) {
        // The constructor is private, which rules out make_unique.
        instance.reset(new PhysicsWorld());
        Runtime::Hooks(FramePhase::FixedStep).Add(kFixedStepHook);
        Runtime::Hooks(FramePhase::Shutdown).Add(kShutdownHook);
    }
    return *instance;
}

bool PhysicsWorld::Exists() {
    return Instance() != nullptr;
}

void PhysicsWorld::Destroy() {
    if (!Instance()) return;
    Runtime::Hooks(FramePhase::FixedStep).Remove(kFixedStepHook);
    Runtime::Hooks(FramePhase::Shutdown).Remove(kShutdownHook);
    Instance().reset();
}

size_t PhysicsWorld::ColliderCount() const {
    return _State->bodies.size();
}

size_t PhysicsWorld::TouchingPairCount() const {
    return _State->contacts.PairCount();
}

void PhysicsWorld::Add(Collider* collider) {
    if (collider->_Body) return;
    auto owned = std::make_unique<PhysicsBody>();
    PhysicsBody* body = owned.get();
    body->collider = collider;
    collider->_Body = body;
    // The record is linked and listed before Rebuild, which finds it through collider->_Body.
    _State->bodies.push_back(std::move(owned));
    Rebuild(collider);
}

void PhysicsWorld::Rebuild(Collider* collider) {
    PhysicsBody* body = collider->_Body;
    if (!body) return;
    // Read before kind and body are replaced below; a collider that stays dynamic keeps its
    // velocity across the rebuild.
    bool wasSimulated = body->body && body->kind == BodyKind::Dynamic;
    glm::vec3 velocity(0), angularVelocity(0);
    if (wasSimulated) {
        velocity = ToGlm(body->body->getLinearVelocity());
        angularVelocity = ToGlm(body->body->getAngularVelocity());
    }
    // Null on the first call from Add. Otherwise the old body must leave the world before Build
    // replaces it.
    if (body->body) _State->world.removeRigidBody(body->body.get());

    body->rigidBody = FindAttachedBody(collider);
    body->parent = collider->GetTransform()->GetParent();
    body->isPrimary = false;
    // One collider per RigidBody is primary, and it must sit on the body's own object. With two
    // colliders there, the first one rebuilt claims the role and the second finds it taken.
    if (body->rigidBody && body->rigidBody->GetGameObject() == collider->GetGameObject()) {
        body->isPrimary = std::none_of(_State->bodies.begin(), _State->bodies.end(), [&](const auto& other) {
            return other.get() != body && other->isPrimary && other->rigidBody == body->rigidBody;
        });
    }
    // Colliders that belong to a dynamic body without being its primary become kinematic: they
    // follow their Transforms instead of being simulated twice. Build reads kind, so it is settled
    // first.
    if (!body->rigidBody)
        body->kind = BodyKind::Static;
    else if (body->isPrimary && !body->rigidBody->IsKinematic())
        body->kind = BodyKind::Dynamic;
    else
        body->kind = BodyKind::Kinematic;
    body->Build(_State->gravity);

    if (body->kind == BodyKind::Dynamic) {
        RigidBody* rb = body->rigidBody;
        if (!wasSimulated) {
            // A body entering the world takes the velocity set while it was out of it.
            velocity = rb->_PendingVelocity;
            angularVelocity = rb->_PendingAngularVelocity;
            // Cleared once used, so a later entry does not replay an old velocity.
            rb->_PendingVelocity = rb->_PendingAngularVelocity = glm::vec3(0);
        }
        // The factor removes motion on locked axes: (3, 2, 0) with factor (1, 0, 1) becomes (3, 0,
        // 0).
        body->body->setLinearVelocity(ToBt(velocity) * body->body->getLinearFactor());
        body->body->setAngularVelocity(ToBt(angularVelocity) * body->body->getAngularFactor());
    }
    _State->world.addRigidBody(body->body.get(), body->Group(), body->Mask());
}

void PhysicsWorld::Remove(Collider* collider, bool sendExits) {
    PhysicsBody* body = collider->_Body;
    if (!body) return;
    _State->contacts.Forget(collider, sendExits);
    _State->world.removeRigidBody(body->body.get());
    // Fetched now because the erase below frees the record.
    RigidBody* rb = body->isPrimary ? body->rigidBody : nullptr;
    collider->_Body = nullptr;
    std::erase_if(_State->bodies, [body](const auto& b) { return b.get() == body; });
    // Another collider of the object takes over the simulation.
    if (rb) RebuildUnder(rb);
    // Handlers run last, when the record is gone and a successor has been chosen.
    _State->contacts.Dispatch();
}

void PhysicsWorld::RebuildUnder(const RigidBody* rb) {
    const Transform* root = rb->GetTransform();
    std::vector<Collider*> affected;
    for (auto& body : _State->bodies) {
        // The first test finds colliders still attached to rb, the second those below it that may
        // attach now.
        if (body->rigidBody == rb || body->collider->GetTransform()->IsChildOf(root)) {
            // Flags are cleared on the whole group before the first Rebuild, so no stale claim
            // blocks a new primary. kind stays, which lets Rebuild still recognise a simulated
            // body.
            body->isPrimary = false;
            affected.push_back(body->collider);
        }
    }
    for (Collider* collider : affected) Rebuild(collider);
}

void PhysicsWorld::SyncTransforms() {
    // Rebuild alters records in place and never adds or erases one, so the loop may call it.
    for (auto& body : _State->bodies) {
        // Put under (or taken from) another object: its body may have changed.
        if (body->collider->GetTransform()->GetParent() != body->parent) {
            Rebuild(body->collider);
            continue;
        }
        switch (body->PushPose()) {
            case PhysicsBody::PushResult::Unchanged:
                break;
            case PhysicsBody::PushResult::Moved:
                // Refreshes the broadphase box, which queries between steps rely on.
                _State->world.updateSingleAabb(body->body.get());
                break;
            case PhysicsBody::PushResult::Rescaled:
                Rebuild(body->collider);
                break;
        }
    }
}

void PhysicsWorld::Step(float dt) {
    SyncTransforms();
    // Zero substeps makes Bullet advance by exactly dt, without its own time accumulator or
    // interpolation.
    _State->world.stepSimulation(dt, 0);
    bool anyMoved = false;
    for (auto& body : _State->bodies) {
        // Sleeping bodies have not moved, so their Transforms are left alone.
        if (body->kind != BodyKind::Dynamic || !body->body->isActive()) continue;
        body->WriteBack();
        anyMoved = true;
    }
    // Colliders on the children of moved bodies follow them now, so queries see them there.
    if (anyMoved) SyncTransforms();
    _State->contacts.Update(_State->dispatcher);
    // Comes after the loops over bodies, since a handler that adds or removes a collider changes
    // that vector.
    _State->contacts.Dispatch();
}

}  // namespace mm
