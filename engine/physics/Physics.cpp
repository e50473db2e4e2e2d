/*
 * Answers ray and box queries against the Bullet world and holds the gravity setting. A query
 * first goes through QueryState, which syncs the transforms, then runs a Bullet test with a
 * callback that filters by layer and trigger, and turns the result into colliders or RaycastHit
 * values. Without a world, queries find nothing, while gravity can still be read and set.
 */
#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldState.h"

#include <algorithm>

namespace mm {

namespace {

// Bullet casts segments: an endless ray stops this far away.
constexpr float kLongestRay = 1e5f;

// Kept apart from the world, so that gravity can be set before one exists.
glm::vec3& GravitySetting() {
    static glm::vec3 gravity{0, -9.81f, 0};
    return gravity;
}

// The world brought up to date for a query, or null when there is none.
PhysicsWorldState* QueryState() {
    if (!PhysicsWorld::Exists()) return nullptr;
    PhysicsWorld& world = PhysicsWorld::Get();
    // Sync before handing out the state, or a collider moved since the last step would be tested
    // at its old pose.
    world.SyncTransforms();
    return &world.State();
}

// Runs for candidate objects before the exact shape test. An object without a PhysicsBody is
// refused, and so is a layer outside 0..31, since LayerBit gives 0 for it: layer 3 passes mask 8,
// layer 32 passes no mask, not even kAllLayers.
bool PassesQueryFilter(const btBroadphaseProxy* proxy, uint32_t layerMask, bool includeTriggers) {
    const PhysicsBody* body = PhysicsBody::Of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (!body) return false;
    if (body->collider->IsTrigger() && !includeTriggers) return false;
    return Physics::InMask(body->collider->GetGameObject()->Layer(), layerMask);
}

RaycastHit MakeHit(const btCollisionObject* object, const btVector3& point, const btVector3& normal,
                   float fraction, float length) {
    Collider* collider = PhysicsBody::Of(object)->collider;
    // Bullet gives the hit as a share of the segment: fraction 0.25 of a cast 40 long is distance
    // 10.
    return {ToGlm(point), glm::normalize(ToGlm(normal)), fraction * length,
            collider,     collider->AttachedRigidBody(), collider->GetTransform()};
}

struct ClosestHitCallback : btCollisionWorld::ClosestRayResultCallback {
    ClosestHitCallback(const btVector3& from, const btVector3& to, uint32_t mask, bool triggers)
        : ClosestRayResultCallback(from, to), layerMask(mask), includeTriggers(triggers) {}
    // This replaces Bullet's own group and mask test rather than adding to it, so collision groups
    // do not limit what a ray can hit.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return PassesQueryFilter(proxy, layerMask, includeTriggers);
    }
    uint32_t layerMask;
    bool includeTriggers;
};

struct AllHitsCallback : btCollisionWorld::AllHitsRayResultCallback {
    AllHitsCallback(const btVector3& from, const btVector3& to, uint32_t mask, bool triggers)
        : AllHitsRayResultCallback(from, to), layerMask(mask), includeTriggers(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return PassesQueryFilter(proxy, layerMask, includeTriggers);
    }
    uint32_t layerMask;
    bool includeTriggers;
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    OverlapCallback(uint32_t mask, bool triggers, bool stopAtFirst)
        : layerMask(mask), includeTriggers(triggers), isStopAtFirst(stopAtFirst) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // With isStopAtFirst, later candidates are refused once one collider is found, which saves
        // their shape tests.
        return !(isStopAtFirst && !found.empty()) && PassesQueryFilter(proxy, layerMask, includeTriggers);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Only real overlap counts: a box merely touching a car does not hold a gate closed.
        if (point.getDistance() >= 0) return 0;
        // The query object can arrive on either side of the pair, so the other one is picked by
        // address.
        const btCollisionObject* other =
            a->getCollisionObject() == &query ? b->getCollisionObject() : a->getCollisionObject();
        Collider* collider = PhysicsBody::Of(other)->collider;
        // One pair can report several contact points; a box overlapping at four corners must still
        // be listed once.
        if (std::find(found.begin(), found.end(), collider) == found.end()) found.push_back(collider);
        return 0;
    }
    uint32_t layerMask;
    bool includeTriggers;
    bool isStopAtFirst;
    btCollisionObject query;
    std::vector<Collider*> found;
};

std::vector<Collider*> OverlapBoxQuery(const glm::vec3& center, const glm::vec3& halfExtents,
                                       const glm::quat& rotation, uint32_t layerMask, bool includeTriggers,
                                       bool stopAtFirst) {
    PhysicsWorldState* state = QueryState();
    if (!state) return {};
    // Negative extents count as positive and flat ones get a little thickness: (-1, 0, 2) becomes
    // (1, 0.0005, 2).
    btBoxShape shape(ToBt(glm::max(glm::abs(halfExtents), glm::vec3(0.0005f))));
    OverlapCallback callback(layerMask, includeTriggers, stopAtFirst);
    // The query object is never added to the world, so a shape on the stack lives long enough for
    // this one test.
    callback.query.setCollisionShape(&shape);
    callback.query.setWorldTransform(btTransform(ToBt(rotation), ToBt(center)));
    state->world.contactTest(&callback.query, callback);
    return std::move(callback.found);
}

}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                      bool includeTriggers) {
    PhysicsWorldState* state = QueryState();
    // Written as a negated comparison so that NaN is refused along with zero and negative
    // distances. `hit` is left untouched whenever the result is false.
    if (!state || !(maxDistance > 0)) return false;
    // The default distance is infinity, which would give an endpoint Bullet cannot use; it becomes
    // 100000 here.
    float length = std::min(maxDistance, kLongestRay);
    btVector3 from = ToBt(ray.origin), to = ToBt(ray.GetPoint(length));
    ClosestHitCallback callback(from, to, layerMask, includeTriggers);
    state->world.rayTest(from, to, callback);
    if (!callback.hasHit()) return false;
    hit = MakeHit(callback.m_collisionObject, callback.m_hitPointWorld, callback.m_hitNormalWorld,
                  callback.m_closestHitFraction, length);
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask,
                                            bool includeTriggers) {
    PhysicsWorldState* state = QueryState();
    if (!state || !(maxDistance > 0)) return {};
    float length = std::min(maxDistance, kLongestRay);
    btVector3 from = ToBt(ray.origin), to = ToBt(ray.GetPoint(length));
    AllHitsCallback callback(from, to, layerMask, includeTriggers);
    state->world.rayTest(from, to, callback);
    std::vector<RaycastHit> hits;
    for (int i = 0; i < callback.m_collisionObjects.size(); ++i)
        hits.push_back(MakeHit(callback.m_collisionObjects[i], callback.m_hitPointWorld[i],
                               callback.m_hitNormalWorld[i], callback.m_hitFractions[i], length));
    // Bullet collects the hits in the order it meets the objects, not by distance.
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Collider*> Physics::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                           const glm::quat& rotation, uint32_t layerMask,
                                           bool includeTriggers) {
    return OverlapBoxQuery(center, halfExtents, rotation, layerMask, includeTriggers, false);
}

bool Physics::CheckBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation,
                       uint32_t layerMask, bool includeTriggers) {
    return !OverlapBoxQuery(center, halfExtents, rotation, layerMask, includeTriggers, true).empty();
}

glm::vec3 Physics::Gravity() {
    return GravitySetting();
}

void Physics::SetGravity(const glm::vec3& gravity) {
    GravitySetting() = gravity;
    // Without a world, the stored setting is all there is to change.
    if (!PhysicsWorld::Exists()) return;
    PhysicsWorldState& state = PhysicsWorld::Get().State();
    state.gravity = gravity;
    state.world.setGravity(ToBt(gravity));
    // Bodies are built with world gravity disabled, so the new value must be given to each one.
    // ApplyDynamics skips bodies that are not dynamic and wakes those that are, so resting ones
    // react to the change.
    for (auto& body : state.bodies) body->ApplyDynamics(gravity);
}

}  // namespace mm
