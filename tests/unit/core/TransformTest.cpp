/*
 * Checks the transform hierarchy: world and local poses, reparenting, Euler angles, lookup by path
 * and sibling order. Poses are set on one side, world or local, and read on the other, so that the
 * conversion through the parent is what gets tested.
 */
#include "CoreFixture.h"
#include "engine/core/GameObject.h"

#include <glm/gtc/epsilon.hpp>

using namespace mm;

namespace {

class TransformTest : public CoreFixture {};

// True when each component differs by less than eps, an absolute tolerance that suits the small
// coordinates used here.
bool Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    return glm::all(glm::epsilonEqual(a, b, eps));
}

TEST_F(TransformTest, WorldPoseComposesThroughParents) {
    Transform* p = GameObject::Create("p")->GetTransform();
    Transform* c = GameObject::Create("c", p)->GetTransform();
    p->SetPosition({10, 0, 0});
    p->SetLocalEulerAngles({0, 0, 90});
    p->SetLocalScale({2, 2, 2});
    c->SetLocalPosition({1, 0, 0});
    // The local (1, 0, 0) is scaled to (2, 0, 0), turned by 90 degrees about z to (0, 2, 0), then
    // moved by the parent to (10, 2, 0).
    EXPECT_TRUE(Near(c->Position(), {10, 2, 0}));
    EXPECT_TRUE(Near(c->LossyScale(), {2, 2, 2}));
    p->SetPosition({0, 0, 0});  // the child's cached matrix must follow
    EXPECT_TRUE(Near(c->Position(), {0, 2, 0}));
    c->SetPosition({0, 4, 0});
    // The way back: (0, 4, 0) turned by -90 degrees is (4, 0, 0), and halved (2, 0, 0).
    EXPECT_TRUE(Near(c->LocalPosition(), {2, 0, 0}));
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalValues) {
    Transform* p = GameObject::Create("p")->GetTransform();
    p->SetPosition({5, 5, 0});
    Transform* a = GameObject::Create("a")->GetTransform();
    a->SetPosition({1, 1, 0});
    a->SetParent(p, true);
    EXPECT_TRUE(Near(a->Position(), {1, 1, 0}));
    // Keeping the world pose changes the local one: 1 - 5 = -4. Below, the local (1, 1, 0) is kept
    // instead and the world position becomes 5 + 1 = 6.
    EXPECT_TRUE(Near(a->LocalPosition(), {-4, -4, 0}));
    Transform* b = GameObject::Create("b")->GetTransform();
    b->SetPosition({1, 1, 0});
    b->SetParent(p, false);
    EXPECT_TRUE(Near(b->Position(), {6, 6, 0}));
    p->SetParent(b);  // a cycle is refused
    EXPECT_EQ(p->GetParent(), nullptr);
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    const glm::vec3 cases[] = {{0, 0, 0}, {0, 0, 90}, {30, 45, 60}, {0, 270, 0}, {350, 10, 180}};
    for (const glm::vec3& e : cases) {
        glm::quat q = Transform::FromEuler(e);
        glm::quat back = Transform::FromEuler(Transform::ToEuler(q));
        // Rotations are compared instead of angles, as different angles can describe the same
        // rotation; the absolute value is needed because q and -q are the same rotation too.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-4f) << e.x << "," << e.y << "," << e.z;
    }
    EXPECT_TRUE(Near(Transform::ToEuler(Transform::FromEuler({0, 0, 90})), {0, 0, 90}, 1e-3f));
}

TEST_F(TransformTest, FindAndSiblingOrder) {
    Transform* root = GameObject::Create("root")->GetTransform();
    Transform* a = GameObject::Create("a", root)->GetTransform();
    Transform* b = GameObject::Create("b", root)->GetTransform();
    Transform* deep = GameObject::Create("deep", b)->GetTransform();
    EXPECT_EQ(root->Find("b/deep"), deep);
    EXPECT_EQ(root->Find("a/deep"), nullptr);
    a->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(0), b);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
}

}  // namespace
