/*
 * Compares the pairs Bullet reports as touching with the pairs remembered in _Pairs and turns the
 * differences into events for both colliders. Update and Forget only queue events; Dispatch sends
 * them later, when handlers may change the scene without disturbing the walk over the manifolds or
 * pairs. Pairs and events hold Ref handles, which are checked again before use because a collider
 * may be gone by then.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/RigidBody.h"

namespace mm {

namespace {

uint64_t IdOf(const Collider* c) {
    return c->InstanceId();
}

// Every component that hears about `collider`: its object's, and its body's when that sits on
// another object.
std::vector<Ref<Component>> ContactListeners(Collider* collider) {
    std::vector<Ref<Component>> listeners;
    GameObject* object = collider->GetGameObject();
    // A destroyed object hears nothing, and neither does its parent's body through it.
    if (object->IsDestroyed()) return listeners;
    for (auto* c : object->GetComponents<Component>()) listeners.emplace_back(c);
    RigidBody* body = collider->AttachedRigidBody();
    if (body && body->GetGameObject() != object && !body->GetGameObject()->IsDestroyed())
        for (auto* c : body->GetGameObject()->GetComponents<Component>()) listeners.emplace_back(c);
    return listeners;
}

}  // namespace

void ContactTracker::Update(btCollisionDispatcher& dispatcher) {
    // Clear the marks first: a pair still unmarked after the manifold loop has stopped touching.
    for (auto& [key, pair] : _Pairs) pair.isSeen = false;
    int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        PhysicsBody* bodyA = PhysicsBody::Of(m->getBody0());
        PhysicsBody* bodyB = PhysicsBody::Of(m->getBody1());
        if (!bodyA || !bodyB) continue;
        std::vector<ContactPoint> contactsOnA;
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& point = m->getContactPoint(p);
            // Bullet keeps points for shapes that are near but apart. With the 0.01 offset, a
            // distance of 0.02 is dropped, while 0.005 and -0.1 (overlap) count.
            if (point.getDistance() >= kContactOffset) continue;
            // Bullet's normal points from B to A: away from the other collider, as seen by A.
            contactsOnA.push_back(
                {(ToGlm(point.getPositionWorldOnA()) + ToGlm(point.getPositionWorldOnB())) * 0.5f,
                 ToGlm(point.m_normalWorldOnB), point.getDistance()});
        }
        // A manifold without close points does not mark its pair, so a pair that was touching gets
        // its Exit below.
        if (contactsOnA.empty()) continue;
        Collider* a = bodyA->collider;
        Collider* b = bodyB->collider;
        bool isTrigger = a->IsTrigger() || b->IsTrigger();
        glm::vec3 relative = bodyB->LinearVelocity() - bodyA->LinearVelocity();
        // Bullet may give the two bodies in either order, so the lower id goes first to get one
        // key per pair. Ids 7 and 3 become key (3, 7); a relative velocity of (-3, 0, 0) then
        // becomes (3, 0, 0), and the normals flip too, so that both still describe the new first
        // collider.
        if (IdOf(a) > IdOf(b)) {
            std::swap(a, b);
            relative = -relative;
            for (ContactPoint& c : contactsOnA) c.normal = -c.normal;
        }
        PairKey key{IdOf(a), IdOf(b)};
        auto found = _Pairs.find(key);
        if (found != _Pairs.end() && found->second.isTrigger != isTrigger) {
            // The pair changed its nature (a collider turned into a trigger): end the old kind.
            QueueExit(found->second);
            _Pairs.erase(found);
            found = _Pairs.end();
        }
        if (found == _Pairs.end()) {
            // The new pair starts as seen, or the sweep below would end it in the same step.
            Pair& pair = _Pairs[key] = {Ref<Collider>(a), Ref<Collider>(b), isTrigger, true};
            QueueBoth(isTrigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, pair, relative,
                      contactsOnA);
        } else {
            found->second.isSeen = true;
            // Triggers have no Stay event; a lasting trigger pair is only marked as seen.
            if (!isTrigger) QueueBoth(EventKind::CollisionStay, found->second, relative, contactsOnA);
        }
    }
    for (auto it = _Pairs.begin(); it != _Pairs.end();) {
        if (it->second.isSeen) {
            ++it;
            continue;
        }
        // Queue the Exit before erasing, since it reads the pair's colliders and its trigger flag.
        QueueExit(it->second);
        it = _Pairs.erase(it);
    }
}

void ContactTracker::Forget(const Collider* collider, bool queueExits) {
    for (auto it = _Pairs.begin(); it != _Pairs.end();) {
        if (it->first.first != IdOf(collider) && it->first.second != IdOf(collider)) {
            ++it;
            continue;
        }
        if (queueExits) QueueExit(it->second);
        it = _Pairs.erase(it);
    }
}

void ContactTracker::QueueExit(const Pair& pair) {
    // The kind comes from the flag stored at Enter, not from the colliders' present setting, so a
    // trigger Enter is matched by a trigger Exit.
    QueueBoth(pair.isTrigger ? EventKind::TriggerExit : EventKind::CollisionExit, pair, {}, {});
}

void ContactTracker::QueueBoth(EventKind kind, const Pair& pair, const glm::vec3& velocityOfBRelativeToA,
                               const std::vector<ContactPoint>& contactsOnA) {
    Collider* a = pair.a.Get();
    Collider* b = pair.b.Get();
    // If either collider has been freed, neither side gets an event.
    if (!a || !b) return;
    std::vector<ContactPoint> contactsOnB = contactsOnA;
    for (ContactPoint& c : contactsOnB) c.normal = -c.normal;
    // The other side's body is recorded now, because AttachedRigidBody gives null once a collider
    // has no _Body.
    _Queue.push_back(
        {kind, pair.a, pair.b, Ref<RigidBody>(b->AttachedRigidBody()), velocityOfBRelativeToA, contactsOnA});
    _Queue.push_back({kind, pair.b, pair.a, Ref<RigidBody>(a->AttachedRigidBody()), -velocityOfBRelativeToA,
                      std::move(contactsOnB)});
}

void ContactTracker::Dispatch() {
    // A handler that leads back here returns at once; the outer loop reads the queue size anew
    // each round and so reaches events added meanwhile.
    if (_IsDispatching) return;
    _IsDispatching = true;
    // Handlers may queue more (by removing colliders): take events by index, by value.
    for (size_t i = 0; i < _Queue.size(); ++i) {
        // Send gets a local copy because a handler that queues more can make the vector reallocate
        // and move its elements.
        PendingEvent event = std::move(_Queue[i]);
        Send(event);
    }
    _Queue.clear();
    _IsDispatching = false;
}

void ContactTracker::Send(const PendingEvent& event) {
    Collider* self = event.self.Get();
    Collider* other = event.other.Get();
    // Only the other object's destruction is tested here; for a destroyed own object,
    // ContactListeners returns an empty list.
    if (!self || !other || other->GetGameObject()->IsDestroyed()) return;
    bool isTriggerEvent = event.kind == EventKind::TriggerEnter || event.kind == EventKind::TriggerExit;
    Collision collision;
    if (!isTriggerEvent) {
        collision.collider = other;
        collision.rigidBody = event.otherBody.Get();
        collision.gameObject = other->GetGameObject();
        collision.relativeVelocity = event.relativeVelocity;
        collision.contacts = event.contacts;
        for (ContactPoint& c : collision.contacts) {
            c.thisCollider = self;
            c.otherCollider = other;
        }
    }
    for (const Ref<Component>& listener : ContactListeners(self)) {
        // An earlier listener may have freed the collider pair (scene teardown): stop then.
        Component* c = listener.Get();
        if (!c || !event.self || !event.other) continue;
        switch (event.kind) {
            case EventKind::CollisionEnter:
                c->OnCollisionEnter(collision);
                break;
            case EventKind::CollisionStay:
                c->OnCollisionStay(collision);
                break;
            case EventKind::CollisionExit:
                c->OnCollisionExit(collision);
                break;
            case EventKind::TriggerEnter:
                c->OnTriggerEnter(other);
                break;
            case EventKind::TriggerExit:
                c->OnTriggerExit(other);
                break;
        }
    }
}

void ContactTracker::Clear() {
    _Pairs.clear();
    _Queue.clear();
}

}  // namespace mm
