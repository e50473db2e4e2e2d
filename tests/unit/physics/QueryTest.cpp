#include "PhysicsFixture.h"

#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

#include <glm/gtc/quaternion.hpp>

using namespace mm;
using namespace mm::test;

namespace {

// Along +z from the origin: a trigger on layer 8 at z 3, a box on layer 8 at z 5, a box on
// layer 9 at z 10 (unit boxes), a ball of radius 1 on layer 13 at z 15.
class RaycastTest : public PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        MakeBox("Road", {0, 0, 3}, {1, 1, 1}, Body::None, true, 8);
        MakeBox("Car", {0, 0, 5}, {1, 1, 1}, Body::Kinematic, false, 8);
        MakeBox("Obstacle", {0, 0, 10}, {1, 1, 1}, Body::None, false, 9);
        GameObject* ball = GameObject::Create("Ball");
        ball->SetLayer(13);
        ball->GetTransform()->SetPosition({0, 0, 15});
        ball->AddComponent<SphereCollider>()->SetRadius(1);
    }
};

TEST_F(RaycastTest, FindsTheNearestColliderThatTheMaskAndTriggerChoiceAllow) {
    struct Case {
        uint32_t mask;
        float maxDistance;
        bool includeTriggers;
        const char* expected;  // null: no hit
        float distance;
    } cases[] = {
        {Physics::kAllLayers, Physics::kInfinity, false, "Car", 4.5f},
        {Physics::kAllLayers, Physics::kInfinity, true, "Road", 2.5f},
        {Physics::LayerMask({9}), Physics::kInfinity, false, "Obstacle", 9.5f},
        {Physics::LayerMask({8, 9}), 4.0f, false, nullptr, 0},
        {Physics::LayerMask({13}), Physics::kInfinity, true, "Ball", 14},
        {Physics::LayerMask({13}), 13.5f, true, nullptr, 0},
    };
    Ray ray{{0, 0, 0}, {0, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected ? c.expected : "none");
        RaycastHit hit;
        bool found = Physics::Raycast(ray, hit, c.maxDistance, c.mask, c.includeTriggers);
        ASSERT_EQ(found, c.expected != nullptr);
        if (!found) continue;
        EXPECT_EQ(hit.collider->GetGameObject()->Name(), c.expected);
        EXPECT_EQ(hit.transform, hit.collider->GetTransform());
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    }
}

TEST_F(RaycastTest, RaycastAllListsHitsNearestFirst) {
    std::vector<std::string> names;
    for (const RaycastHit& hit :
         Physics::RaycastAll({{0, 0, 30}, {0, 0, -1}}, Physics::kInfinity, Physics::kAllLayers, true))
        names.push_back(hit.collider->GetGameObject()->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Ball", "Obstacle", "Car", "Road"}));
}

TEST_F(RaycastTest, SeesCollidersMovedSinceTheLastStep) {
    World::Find("Car")->GetTransform()->SetPosition({0, 0, 1.5f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, hit));
    EXPECT_NEAR(hit.distance, 1.0f, 1e-3f);
}

TEST_F(PhysicsFixture, QueriesFindNothingBeforeAnyWorldExists) {
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, hit));
    EXPECT_FALSE(Physics::CheckBox({0, 0, 0}, {1, 1, 1}));
    EXPECT_FALSE(PhysicsWorld::Exists());
}

TEST_F(PhysicsFixture, OverlapBoxHonoursRotationLayerAndTriggers) {
    // The car spans x and z from 1 to 2; the gate box is a thin bar 4 long along its z.
    MakeBox("Car", {1.5f, 0, 1.5f}, {1, 1, 1}, Body::Kinematic, false, 8);
    MakeBox("Road", {1.5f, 0, 1.5f}, {1, 1, 1}, Body::None, true, 8);
    struct Case {
        float yawDegrees;
        uint32_t mask;
        bool includeTriggers;
        size_t expected;
    } cases[] = {
        {0, Physics::kAllLayers, false, 0},       // bar along z misses the car
        {45, Physics::kAllLayers, false, 1},      // turned towards +x it crosses it
        {-45, Physics::kAllLayers, false, 0},     // turned towards −x it misses
        {45, Physics::LayerMask({9}), false, 0},  // wrong layer
        {45, Physics::LayerMask({8}), true, 2},   // the road trigger too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yawDegrees);
        glm::quat rotation = glm::angleAxis(glm::radians(c.yawDegrees), glm::vec3(0, 1, 0));
        EXPECT_EQ(Physics::OverlapBox({0, 0, 0}, {0.1f, 0.1f, 2}, rotation, c.mask, c.includeTriggers).size(),
                  c.expected);
        EXPECT_EQ(Physics::CheckBox({0, 0, 0}, {0.1f, 0.1f, 2}, rotation, c.mask, c.includeTriggers),
                  c.expected > 0);
    }
}

}  // namespace
