// Parking components on their own: tappable props and their animations, the object pools, the
// tutorial built from a level's solution, a boom gate over a car.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "src/parking/Animator.h"
#include "src/parking/EnvironmentProp.h"
#include "src/parking/ObjectPool.h"
#include "src/parking/ObstacleController.h"
#include "src/parking/ParkingLayers.h"
#include "src/parking/TutorialDatabase.h"
#include "src/parkingdata/Level.h"
#include "src/parkingdata/ObstacleData.h"
#include "tests/unit/parking/ParkingFixture.h"

namespace mm {
namespace {

// Each test here builds a few objects, steps the frame loop with Seconds and checks the state left
// behind, with no game scene loaded. The props tests make an object with a child part and an
// Animator, tap the prop and count the triggers that the Animator recorded. The pool tests take
// copies out, give them back and look pools up by name, so that registry is emptied after each
// test. The tutorial test works on plain data, and the gate test sets a car's collider against a
// timed obstacle.
class PropsTest : public ParkingFixture {
protected:
    // The prop gets a clip for the triggers of all three prop types, so one rig serves each of
    // them. The call also overwrites the fixture's animator, so Fired reports on the prop made
    // last.
    template <class Prop>
    Prop* MakeProp() {
        GameObject* object = GameObject::Create("Prop");
        Transform* part = GameObject::Create("Part", object->GetTransform())->GetTransform();
        animator = object->AddComponent<Animator>();
        // All clips are alike: a single 0.1 s key that turns the part to 10 degrees about z. That
        // angle is what the building sign test reads back.
        for (const char* trigger : {TrafficLight::kTapRotationTrigger, TrafficLight::kSlightRotationTrigger,
                                    BuildingSign::kHasFallenTrigger, ArrowSign::kTopArrowTriggers[0],
                                    ArrowSign::kTopArrowTriggers[1], ArrowSign::kTopArrowTriggers[2],
                                    ArrowSign::kTopArrowTriggers[3], ArrowSign::kBottomArrowTrigger,
                                    ArrowSign::kMiddleArrowTrigger})
            animator->AddClip(trigger, {part, {{glm::vec3(0), {0, 0, 10}, glm::vec3(1), 0.1f}}});
        Prop* prop = object->AddComponent<Prop>();
        prop->animator = animator;
        return prop;
    }
    // Counts exact name matches in the Animator's record; a true comparison adds 1. MakeProp must
    // have run first, since animator starts out null.
    int Fired(const std::string& trigger) const {
        int count = 0;
        for (const std::string& fired : animator->FiredTriggers()) count += fired == trigger;
        return count;
    }
    Animator* animator = nullptr;
};

TEST_F(PropsTest, ATrafficLightSwaysOnceForTwoQuickTapsAndRestsAfterATap) {
    Seconds(3);  // past the first two seconds after creation
    TrafficLight* light = MakeProp<TrafficLight>();
    Seconds(2.1f);
    light->Tap();
    Seconds(1);
    // This tap comes 1 s after the first and must not count. The next one comes 2.2 s after the
    // first and must, so the count goes 1, 1, 2.
    light->Tap();
    EXPECT_EQ(Fired(TrafficLight::kTapRotationTrigger), 1);
    Seconds(1.2f);
    light->Tap();
    EXPECT_EQ(Fired(TrafficLight::kTapRotationTrigger), 2);
    // Ten seconds after creation the idle sway may come, but not within two seconds of a tap.
    light->lastTimeSlightRotation = -100;
    // No time has passed since the tap above, so the 1.5 s that follow end inside its two-second
    // rest, whether or not this tap counts. The last sway is set far back to make the idle one
    // overdue.
    light->Tap();
    Seconds(1.5f);
    EXPECT_EQ(Fired(TrafficLight::kSlightRotationTrigger), 0);
}

TEST_F(PropsTest, AnArrowSignPlaysItsFourTopArrowsInTurn) {
    ArrowSign* sign = MakeProp<ArrowSign>();
    // Gaps of 2 s, 1 s, 1 s and 2 s: the shortest each state allows.
    for (float gap : {2.05f, 1.05f, 1.05f, 2.05f}) {
        // The spare 0.05 s carries the sum of 1/60 s frames past the limit.
        Seconds(gap);
        sign->Tap();
    }
    std::vector<std::string> top;
    // With position 0, rfind is a starts-with test. Bottom and middle arrow triggers fired by the
    // same taps are left out, so only the order of the top arrows is compared.
    for (const std::string& fired : animator->FiredTriggers())
        if (fired.rfind("Top Arrow", 0) == 0) top.push_back(fired);
    EXPECT_EQ(top, std::vector<std::string>(std::begin(ArrowSign::kTopArrowTriggers),
                                            std::end(ArrowSign::kTopArrowTriggers)));
    EXPECT_EQ(sign->arrowState, 0);
    // A tap too soon after the last changes nothing.
    Seconds(0.5f);
    sign->Tap();
    EXPECT_EQ(sign->arrowState, 0);
}

TEST_F(PropsTest, ABuildingSignFallsOnceAndStaysDown) {
    BuildingSign* sign = MakeProp<BuildingSign>();
    Transform* part = sign->GetTransform()->GetChild(0);
    sign->Tap();
    sign->Tap();
    // Five times the clip's length, so the angle is read well after the clip has ended.
    Seconds(0.5f);
    EXPECT_EQ(Fired(BuildingSign::kHasFallenTrigger), 1);
    EXPECT_NEAR(part->LocalEulerAngles().z, 10, 1e-3f) << "the clip's last pose stays";
}

TEST_F(PropsTest, AnAnimatorTriggerAnimatesFromTheRestPoseAndUnknownTriggersAreIgnored) {
    GameObject* object = GameObject::Create("Prop");
    Transform* part = GameObject::Create("Part", object->GetTransform())->GetTransform();
    part->SetLocalPosition({1, 0, 0});
    Animator* clips = object->AddComponent<Animator>();
    // Key positions are offsets from the rest pose: the part rests at x = 1, the first key lifts
    // it by 1 in y, and the second, with zero offset, brings it back to (1, 0, 0).
    clips->AddClip("Hop", {part,
                           {{{0, 1, 0}, glm::vec3(0), glm::vec3(1), 0.2f},
                            {glm::vec3(0), glm::vec3(0), glm::vec3(1), 0.2f}}});
    clips->SetTrigger("Nope");
    EXPECT_TRUE(clips->FiredTriggers().empty());
    clips->SetTrigger("Hop");
    Seconds(0.2f);
    EXPECT_NEAR(part->LocalPosition().y, 1, 0.05f);
    // With the 0.2 s before, this makes 0.5 s, past the clip's 0.4 s, so the rest pose can be
    // compared exactly.
    Seconds(0.3f);
    EXPECT_EQ(part->LocalPosition(), glm::vec3(1, 0, 0));
}

class ObjectPoolTest : public ParkingFixture {
protected:
    // Pools are looked up by name through static calls, so one left behind could be found by the
    // next test. They go before the base class shuts the world down.
    void TearDown() override {
        ObjectPool::DestroyAll();
        ParkingFixture::TearDown();
    }
    static GameObject* MakeCopy(Transform* parent) { return GameObject::Create("Copy", parent); }
};

TEST_F(ObjectPoolTest, APoolHandsOutInactiveCopiesGrowsWhenEmptyAndTakesAllBack) {
    ObjectPool* pool = ObjectPool::Create("Movable_1x2", MakeCopy, 2);
    EXPECT_EQ(pool->CopyCount(), 2);
    GameObject* a = pool->Get();
    GameObject* b = pool->Get();
    // Two copies were made up front and both are out, so this call has to make a third.
    GameObject* c = pool->Get();
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_TRUE(c->ActiveSelf());
    EXPECT_EQ(pool->CopyCount(), 3);
    pool->ReturnAll();
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(c->ActiveSelf());
    EXPECT_EQ(pool->Get(), a) << "a returned copy is handed out again";
    EXPECT_EQ(ObjectPool::Find("Movable_1x2"), pool);
    ObjectPool::Destroy("Movable_1x2");
    EXPECT_EQ(ObjectPool::Find("Movable_1x2"), nullptr);
}

// Copies that come back null are not counted: five are asked for, the count stays 0, and Get gives
// null.
TEST_F(ObjectPoolTest, APoolWithoutATemplateHandsOutNothing) {
    ObjectPool* pool = ObjectPool::Create(
        "Obstacle_0", [](Transform*) -> GameObject* { return nullptr; }, 5);
    EXPECT_EQ(pool->CopyCount(), 0);
    EXPECT_EQ(pool->Get(), nullptr);
}

TEST(TutorialDatabaseTest, TheFirstLevelsSolutionBecomesItsTutorialFoundByIdentity) {
    using Direction = TutorialInfo::SwipeDirection;
    using Orvane::FieldDirection;
    Orvane::Level level, twin;
    // Each step is a car id and a field direction. Up becomes Top and the other three keep their
    // names.
    level.solution = {{0, FieldDirection::Up},
                      {2, FieldDirection::Down},
                      {1, FieldDirection::Left},
                      {1, FieldDirection::Right}};
    TutorialDatabase database;
    database.tutorials.push_back(TutorialDatabase::FromSolution(level));
    const TutorialInfo* found = database.GetTutorial(level);
    ASSERT_NE(found, nullptr);
    // Fatal on a mismatch, because the loop below reads four steps.
    ASSERT_EQ(found->StepsCount(), 4);
    const Direction expected[] = {Direction::Top, Direction::Down, Direction::Left, Direction::Right};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(found->GetStep(i).Direction(), expected[i]) << i;
    EXPECT_EQ(found->GetStep(1).CarId(), 2);
    EXPECT_EQ(database.GetTutorial(twin), nullptr) << "an equal level is not the same level";
}

class GateTest : public ParkingFixture {
protected:
    // The objects with colliders and bodies are shut down first, and the physics world they belong
    // to after them.
    void TearDown() override {
        ParkingFixture::TearDown();
        PhysicsWorld::Destroy();
    }
};

TEST_F(GateTest, AGateClosesOnlyOnceNoCarStandsUnderIt) {
    // Static, so the data handed to Init is still valid in TearDown, when the gate is destroyed.
    static const Orvane::ObstacleData data{nullptr, {2, 2}, 0};
    GameObject* gate = GameObject::Create("Gate");
    gate->SetLayer(ParkingLayers::kObstacles);
    ObstacleController* obstacle = gate->AddComponent<ObstacleController>();
    obstacle->movablePart = GameObject::Create("Boom", gate->GetTransform())->GetTransform();
    BoxCollider* blocking = gate->AddComponent<BoxCollider>();
    blocking->SetSize({1, 1, 1});
    blocking->SetCenter({0, 0.5f, 0});
    blocking->SetEnabled(false);
    obstacle->blockingCollider = blocking;
    obstacle->isMoving = true;
    // Open at once for a second, then closed for a second, and so on.
    obstacle->movementData = {{Ease::Linear, 1, {0, 0, 0}, true}, {Ease::Linear, 1, {0, 1, 0}, false}};
    GameObject* car = GameObject::Create("Car");
    car->SetLayer(ParkingLayers::kCars);
    // Kinematic, so gravity does not pull the car away during the three seconds.
    car->AddComponent<RigidBody>()->SetIsKinematic(true);
    car->AddComponent<BoxCollider>()->SetSize({0.8f, 0.6f, 0.8f});

    blocking->SetEnabled(false);
    obstacle->Init(data, 5);
    // Raised by half the car's 0.6 height, its box spans 0 to 0.6 above the gate's position,
    // inside the blocking box's 0 to 1.
    car->GetTransform()->SetPosition(obstacle->Position() + glm::vec3(0, 0.3f, 0));
    // Longer than a full round of one open and one closed second, so the gate has been due to
    // close while the car stood there.
    Seconds(3);
    EXPECT_FALSE(blocking->Enabled()) << "a car stands under the gate";
    car->SetActive(false);
    Seconds(0.15f);
    EXPECT_TRUE(blocking->Enabled());
}

}  // namespace
}  // namespace mm
