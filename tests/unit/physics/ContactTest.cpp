/*
 * Places boxes in the physics world, steps it, and compares the callbacks an object heard, in
 * order, with an expected list. ContactLog turns each callback into a string such as
 * "enter:Floor", so a wrong order, a repeated enter or a missing exit shows up as a mismatch. Two
 * parameterised suites run one test body over a table: one varies the kinds of body that meet, the
 * other what a handler does to the pair during Enter.
 */
#include "PhysicsFixture.h"

#include <glm/gtc/quaternion.hpp>

using namespace mm;
using namespace mm::test;
using Strings = std::vector<std::string>;

namespace {

class ContactTest : public PhysicsFixture {};

TEST_F(ContactTest, FallingBodyLandsOnFloorThenLeavesWhenLifted) {
    GameObject* floor = MakeBox("Floor", {0, 0, 0}, {10, 1, 10});
    GameObject* crate = MakeBox("Crate", {0, 3, 0}, {1, 1, 1}, Body::Dynamic);
    auto* crateLog = crate->AddComponent<ContactLog>();
    auto* floorLog = floor->AddComponent<ContactLog>();

    // The crate's centre comes to rest at 1, the floor's top at 0.5 plus half its own height. The
    // steps must cover the fall and some time at rest, so that a stay is logged too.
    Steps(150);
    EXPECT_EQ(crateLog->events, (Strings{"enter:Floor", "stay:Floor"}));
    EXPECT_EQ(floorLog->events, (Strings{"enter:Crate", "stay:Crate"}));
    EXPECT_NEAR(crate->GetTransform()->Position().y, 1.0f, 0.05f);  // resting on the floor's top

    // The underside is now at 4.5, far above the floor, and one step is too short to fall back.
    // Setting the transform alone has to end the contact.
    crate->GetTransform()->SetPosition({0, 5, 0});
    Steps(1);
    EXPECT_EQ(crateLog->events, (Strings{"enter:Floor", "stay:Floor", "exit:Floor"}));
    EXPECT_EQ(floorLog->events.back(), "exit:Crate");
}

// A body moved by setting its position sweeps across another collider.
struct SweepCase {
    const char* name;
    Body mover;
    Body other;
    bool otherIsTrigger;
    Strings moverHears;
};

void PrintTo(const SweepCase& c, std::ostream* os) {
    *os << c.name;
}

class SweepTest : public PhysicsFixture, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(SweepTest, ReportsEnterWhileOverlappingAndExitAfter) {
    const SweepCase& c = GetParam();
    GameObject* mover = MakeBox("Mover", {-3, 0, 0}, {1, 1, 1}, c.mover);
    GameObject* other = MakeBox("Other", {0, 0, 0}, {1, 1, 1}, c.other, c.otherIsTrigger);
    // Gravity and contact response would also move a dynamic body. Freezing it leaves Translate as
    // the only source of motion.
    if (c.mover == Body::Dynamic)
        mover->GetComponent<RigidBody>()->SetConstraints(RigidBodyConstraints::FreezeAll);
    if (c.other == Body::Dynamic)
        other->GetComponent<RigidBody>()->SetConstraints(RigidBodyConstraints::FreezeAll);
    auto* moverLog = mover->AddComponent<ContactLog>();
    auto* otherLog = other->AddComponent<ContactLog>();

    // Sixty moves of 0.1 carry the mover from x = -3 to about 3. Unit boxes overlap while their
    // centres are less than 1 apart, so it starts clear, crosses and ends clear.
    for (int i = 0; i < 60; ++i) {
        mover->GetTransform()->Translate({0.1f, 0, 0});
        Steps(1);
    }
    EXPECT_EQ(moverLog->events, c.moverHears);
    // Fatal on a mismatch, because front() below must not be called on an empty list.
    ASSERT_EQ(otherLog->events.size(), c.moverHears.size());
    EXPECT_EQ(otherLog->events.front().substr(0, otherLog->events.front().find(':')),
              c.moverHears.front().substr(0, c.moverHears.front().find(':')));
    EXPECT_EQ(otherLog->events.front().substr(otherLog->events.front().find(':') + 1), "Mover");
}

using B = Body;
const Strings kCollision{"enter:Other", "stay:Other", "exit:Other"};
// No stay here, because ContactLog records only the enter and exit of triggers.
const Strings kTrigger{"trigger-enter:Other", "trigger-exit:Other"};

INSTANTIATE_TEST_SUITE_P(
    BodyTypes, SweepTest,
    ::testing::Values(SweepCase{"KinematicVsStatic", B::Kinematic, B::None, false, kCollision},
                      SweepCase{"KinematicVsKinematic", B::Kinematic, B::Kinematic, false, kCollision},
                      SweepCase{"KinematicVsStaticTrigger", B::Kinematic, B::None, true, kTrigger},
                      SweepCase{"KinematicVsKinematicTrigger", B::Kinematic, B::Kinematic, true, kTrigger},
                      SweepCase{"FrozenDynamicVsStatic", B::Dynamic, B::None, false, kCollision},
                      SweepCase{"FrozenDynamicVsKinematic", B::Dynamic, B::Kinematic, false, kCollision}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactTest, FallingBodyPassesThroughTriggerAndReportsIt) {
    MakeBox("Floor", {0, -10, 0}, {10, 1, 10});
    MakeBox("Gate", {0, 0, 0}, {4, 1, 4}, Body::None, true);
    GameObject* coin = MakeBox("Coin", {0, 3, 0}, {0.3f, 0.3f, 0.3f}, Body::Dynamic);
    auto* log = coin->AddComponent<ContactLog>();
    Steps(150);
    EXPECT_EQ(log->events, (Strings{"trigger-enter:Gate", "trigger-exit:Gate", "enter:Floor", "stay:Floor"}));
}

TEST_F(ContactTest, ColliderOnChildReportsToItsObjectAndToTheBodysObject) {
    GameObject* car = GameObject::Create("Car");
    car->AddComponent<RigidBody>()->SetIsKinematic(true);
    auto* carLog = car->AddComponent<ContactLog>();
    GameObject* bumper = MakeBox("Bumper", {0, 0, 0}, {1, 1, 1});
    bumper->GetTransform()->SetParent(car->GetTransform());
    auto* bumperLog = bumper->AddComponent<ContactLog>();
    // The bumper was parented while both objects stood at the origin, so it follows the car with
    // no offset. No step runs until the car is at 0.5, where bumper and wall overlap by half a
    // unit.
    car->GetTransform()->SetPosition({-3, 0, 0});
    MakeBox("Wall", {0, 0, 0}, {1, 1, 1});

    car->GetTransform()->SetPosition({0.5f, 0, 0});
    Steps(1);
    EXPECT_EQ(carLog->events, (Strings{"enter:Wall"}));
    EXPECT_EQ(bumperLog->events, (Strings{"enter:Wall"}));
    EXPECT_EQ(bumper->GetComponent<BoxCollider>()->AttachedRigidBody(), car->GetComponent<RigidBody>());
}

TEST_F(ContactTest, ContactNormalPointsAwayFromTheOther) {
    MakeBox("Floor", {0, 0, 0}, {10, 1, 10});
    // The underside is at 0.45 and the floor's top at 0.5, hence the negative separation below.
    // Being kinematic, the crate is neither pushed out nor pulled down.
    GameObject* crate = MakeBox("Crate", {0, 0.95f, 0}, {1, 1, 1}, Body::Kinematic);
    Collision seen;
    crate->AddComponent<ContactLog>()->onEnter = [&](const Collision& c) { seen = c; };
    Steps(1);
    ASSERT_FALSE(seen.contacts.empty());
    EXPECT_NEAR(seen.contacts[0].normal.y, 1.0f, 1e-4f);
    EXPECT_LT(seen.contacts[0].separation, 0.0f);
    EXPECT_EQ(seen.rigidBody, nullptr);  // the floor is static
}

// What a handler does to a collider while the pair's Enter is being sent.
enum class Meddle { DeactivateOther, DestroyOther, DisableSelf, DestroySelf, DestroyBoth, MoveOtherAway };
struct MeddleCase {
    const char* name;
    Meddle meddle;
    Strings survivorHears;  // what the other side's log ends with
};

void PrintTo(const MeddleCase& c, std::ostream* os) {
    *os << c.name;
}

class MeddleTest : public PhysicsFixture, public ::testing::WithParamInterface<MeddleCase> {};

TEST_P(MeddleTest, HandlerChangingTheWorldMidContactIsSafe) {
    GameObject* car = MakeBox("Car", {0, 0, 0}, {1, 1, 1}, Body::Kinematic);
    GameObject* post = MakeBox("Post", {0.5f, 0, 0}, {1, 1, 1});
    // A Ref rather than a raw pointer, since it tests false once the component is destroyed, and
    // two cases destroy the post.
    Ref<ContactLog> postLog(post->AddComponent<ContactLog>());
    // The boxes overlap from the start, so this runs in the first step. Only the car's handler
    // interferes; the post just records, and if it survives it must hear one exit to match its
    // enter.
    car->AddComponent<ContactLog>()->onEnter = [&](const Collision& c) {
        switch (GetParam().meddle) {
            case Meddle::DeactivateOther:
                c.gameObject->SetActive(false);
                break;
            case Meddle::DestroyOther:
                GameObject::Destroy(c.gameObject);
                break;
            case Meddle::DisableSelf:
                car->GetComponent<BoxCollider>()->SetEnabled(false);
                break;
            case Meddle::DestroySelf:
                GameObject::Destroy(car);
                break;
            case Meddle::DestroyBoth:
                GameObject::Destroy(car);
                GameObject::Destroy(c.gameObject);
                break;
            case Meddle::MoveOtherAway:
                c.gameObject->GetTransform()->SetPosition({50, 0, 0});
                break;
        }
    };
    Steps(3);
    if (GetParam().meddle == Meddle::DestroyOther || GetParam().meddle == Meddle::DestroyBoth) {
        EXPECT_FALSE(postLog) << "destroyed at the frame's end";
        return;
    }
    EXPECT_EQ(postLog->events, GetParam().survivorHears);
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, MeddleTest,
    ::testing::Values(MeddleCase{"DeactivateOther", Meddle::DeactivateOther, {"enter:Car", "exit:Car"}},
                      MeddleCase{"DestroyOther", Meddle::DestroyOther, {}},
                      MeddleCase{"DisableSelf", Meddle::DisableSelf, {"enter:Car", "exit:Car"}},
                      MeddleCase{"DestroySelf", Meddle::DestroySelf, {"enter:Car", "exit:Car"}},
                      MeddleCase{"DestroyBoth", Meddle::DestroyBoth, {}},
                      MeddleCase{"MoveOtherAway", Meddle::MoveOtherAway, {"enter:Car", "exit:Car"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactTest, BodiesLeaveTheWorldWithTheirObjectsAndTheWorldWaitsForFirstUse) {
    GameObject::Create("Empty");
    Steps(2);
    // Stepping an object that has neither collider nor body must not create the world.
    EXPECT_FALSE(PhysicsWorld::Exists());

    GameObject* a = MakeBox("A", {0, 0, 0}, {1, 1, 1}, Body::Kinematic);
    MakeBox("B", {0.5f, 0, 0}, {1, 1, 1});
    Steps(1);
    ASSERT_TRUE(PhysicsWorld::Exists());
    EXPECT_EQ(PhysicsWorld::Get().ColliderCount(), 2u);
    EXPECT_EQ(PhysicsWorld::Get().TouchingPairCount(), 1u);

    // Deactivating takes effect at once: both counts drop without a step. After reactivation the
    // pair is looked for only once a step has run.
    a->SetActive(false);
    EXPECT_EQ(PhysicsWorld::Get().ColliderCount(), 1u);
    EXPECT_EQ(PhysicsWorld::Get().TouchingPairCount(), 0u);
    a->SetActive(true);
    Steps(1);
    EXPECT_EQ(PhysicsWorld::Get().TouchingPairCount(), 1u);

    Runtime::Shutdown();
    EXPECT_FALSE(PhysicsWorld::Exists());
}

}  // namespace
