/*
 * Checks how forces, set velocities, constraints and the kinematic switch change a body's motion,
 * against values worked out by hand. Most tests start from a body without gravity, so that what
 * they apply accounts for its whole velocity. Table-driven tests destroy the body after each case
 * and step once, to start the next in an empty world.
 */
#include "PhysicsFixture.h"

#include "engine/physics/ConstantForce.h"
#include "engine/physics/Physics.h"

using namespace mm;
using namespace mm::test;

namespace {

class RigidBodyTest : public PhysicsFixture {
protected:
    RigidBody* FloatingBody(const glm::vec3& position) {
        auto* body = MakeBox("Body", position, {0.5f, 0.5f, 0.5f}, Body::Dynamic)->GetComponent<RigidBody>();
        body->SetUseGravity(false);
        body->SetAngularDrag(0);
        return body;
    }
};

TEST_F(RigidBodyTest, ExplosionPushesAwayFromItsCentreWithFalloff) {
    // Falloff uses the real distance, while the upwards value only tilts the push. For "thrown
    // upwards" the centre counts as 2 lower, so the direction is (2, 2, 0) normalised, but the
    // strength is still 10 × (1 - 2/5) = 6. Radius 0 means no falloff, and a body exactly at the
    // centre has no direction, so it goes straight up.
    struct Case {
        const char* name;
        glm::vec3 bodyAt;
        float radius;
        float upwards;
        glm::vec3 expectedVelocity;  // impulse 10 on a unit mass
    } cases[] = {
        {"along x", {2, 0, 0}, 5, 0, {6, 0, 0}},  // 10 × (1 − 2/5)
        {"no falloff", {2, 0, 0}, 0, 0, {10, 0, 0}},
        {"beyond radius", {6, 0, 0}, 5, 0, {0, 0, 0}},
        {"thrown upwards", {2, 0, 0}, 5, 2, {6 * 0.70710678f, 6 * 0.70710678f, 0}},
        {"at the centre", {0, 0, 0}, 5, 0, {0, 10, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RigidBody* body = FloatingBody(c.bodyAt);
        body->AddExplosionForce(10, {0, 0, 0}, c.radius, c.upwards, ForceMode::Impulse);
        // Read without a step: an impulse changes the velocity at once.
        glm::vec3 v = body->Velocity();
        EXPECT_NEAR(v.x, c.expectedVelocity.x, 1e-3f);
        EXPECT_NEAR(v.y, c.expectedVelocity.y, 1e-3f);
        EXPECT_NEAR(v.z, c.expectedVelocity.z, 1e-3f);
        GameObject::Destroy(body->GetGameObject());
        Steps(1);
    }
}

// Force gives 10 / 2 × 0.02 = 0.1 and Acceleration 10 × 0.02 = 0.2. Impulse gives 10 / 2 = 5, and
// VelocityChange ignores both mass and time.
TEST_F(RigidBodyTest, ForceModesScaleWithMassAndTime) {
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // after one 0.02 s step, force 10 on mass 2
    } cases[] = {
        {ForceMode::Force, 0.1f},
        {ForceMode::Acceleration, 0.2f},
        {ForceMode::Impulse, 5},
        {ForceMode::VelocityChange, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        RigidBody* body = FloatingBody({0, 0, 0});
        body->SetMass(2);
        body->AddForce({10, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(body->Velocity().x, c.expectedSpeed, 1e-4f);
        GameObject::Destroy(body->GetGameObject());
        Steps(1);
    }
}

TEST_F(RigidBodyTest, ConstantForceAcceleratesAndFrozenAxesHoldStill) {
    RigidBody* body = FloatingBody({0, 0, 0});
    body->GetGameObject()->AddComponent<ConstantForce>()->SetForce({1, 1, 0});
    body->SetConstraints(RigidBodyConstraints::FreezePositionY);
    Steps(50);
    EXPECT_NEAR(body->Velocity().x, 1.0f, 1e-3f);
    // Velocity is updated before position, so fifty steps sum to 0.02² × (1 + ... + 50) = 0.51,
    // slightly more than the exact 0.5.
    EXPECT_NEAR(body->GetTransform()->Position().x, 0.5f * 1.02f, 0.02f);
    EXPECT_EQ(body->GetTransform()->Position().y, 0.0f);
}

TEST_F(RigidBodyTest, VelocitySetBeforeTheBodyEntersIsKeptAndZeroStopsIt) {
    GameObject* coin = GameObject::Create("Coin");
    coin->SetActive(false);
    auto* body = coin->AddComponent<RigidBody>();
    coin->AddComponent<BoxCollider>();
    body->SetUseGravity(false);
    body->SetVelocity({0, -20, 0});
    coin->SetActive(true);
    Steps(1);
    // One step of 0.02 at -20 moves it by -0.4.
    EXPECT_NEAR(coin->GetTransform()->Position().y, -0.4f, 1e-4f);
    body->SetVelocity({0, 0, 0});
    Steps(1);
    EXPECT_NEAR(coin->GetTransform()->Position().y, -0.4f, 1e-4f);
}

TEST_F(RigidBodyTest, SwitchingKinematicOffLetsGravityTakeOver) {
    GameObject* car = MakeBox("Car", {0, 0, 0}, {1, 1, 1}, Body::Kinematic);
    auto* body = car->GetComponent<RigidBody>();
    Steps(10);
    EXPECT_EQ(car->GetTransform()->Position().y, 0.0f);
    body->SetIsKinematic(false);
    Steps(10);
    EXPECT_LT(car->GetTransform()->Position().y, -0.1f);
    // Removing the body leaves a static collider behind, still in the world.
    GameObject::Destroy(body);
    // Destruction is deferred, so a frame must pass before the collider is checked.
    Steps(1);
    EXPECT_EQ(car->GetComponent<BoxCollider>()->AttachedRigidBody(), nullptr);
    EXPECT_EQ(PhysicsWorld::Get().ColliderCount(), 1u);
}

}  // namespace
