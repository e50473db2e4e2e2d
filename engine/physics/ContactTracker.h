#pragma once
// ContactTracker: turns the touching pairs of each step into Enter/Stay/Exit callbacks
// (internal to the physics module). Events are queued and then sent; a handler that removes a
// collider only queues more events, sent in the same pass, so nothing is sent to a collider
// that is gone.

#include "engine/core/Object.h"
#include "engine/physics/Collision.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

class btCollisionDispatcher;

namespace mm {

class Collider;
class RigidBody;

class ContactTracker {
public:
    // Shapes closer than this count as touching.
    static constexpr float kContactOffset = 0.01f;

    // Compares the pairs touching after a step with the last step's and queues the events.
    void Update(btCollisionDispatcher& dispatcher);
    // Forgets every pair with `collider`, queueing their Exit events when asked to.
    void Forget(const Collider* collider, bool queueExits);
    // Sends the queued events; a call made while sending returns at once.
    void Dispatch();
    // Drops pairs and events without sending anything.
    void Clear();
    size_t PairCount() const { return _Pairs.size(); }

private:
    enum class EventKind { CollisionEnter, CollisionStay, CollisionExit, TriggerEnter, TriggerExit };
    struct Pair {
        Ref<Collider> a, b;
        bool isTrigger = false;
        bool isSeen = false;  // touching in the step being compared
    };
    struct PendingEvent {
        EventKind kind;
        Ref<Collider> self, other;
        Ref<RigidBody> otherBody;
        glm::vec3 relativeVelocity{0};
        std::vector<ContactPoint> contacts;  // thisCollider/otherCollider filled when sent
    };
    using PairKey = std::pair<uint64_t, uint64_t>;

    void QueueBoth(EventKind kind, const Pair& pair, const glm::vec3& velocityOfBRelativeToA,
                   const std::vector<ContactPoint>& contactsOnA);
    void QueueExit(const Pair& pair);
    void Send(const PendingEvent& event);

    std::map<PairKey, Pair> _Pairs;
    std::vector<PendingEvent> _Queue;
    bool _IsDispatching = false;
};

}  // namespace mm
