// Lookups by type (GetComponent, FindObjectsOfType) answer from the per-class index and the
// cached active-in-hierarchy state; both must follow every change of the hierarchy.

#include "engine/core/World.h"
#include "tests/unit/core/CoreFixture.h"

#include <functional>
#include <string>
#include <vector>

using namespace mm;

namespace {

class Shape : public Component {};
class Circle : public Shape {};
class Square : public Shape {};
// Not a component itself: it stands for an interface that a component class can add, and lookups
// must find components through it as well.
class Clickable {
public:
    virtual ~Clickable() = default;
};
// Has two bases, so its Clickable part may lie at another address than the Knob itself. A lookup
// has to return the converted pointer.
class Knob : public Circle, public Clickable {};

class TypeLookupTest : public CoreFixture {};

// Gives one name per component, not per object: an object with two shapes is listed twice. The
// order is that of FindObjectsOfType, which the tests compare.
std::vector<std::string> NamesOfShapes(bool includeInactive = false) {
    std::vector<std::string> names;
    for (Shape* shape : World::FindObjectsOfType<Shape>(includeInactive)) names.push_back(shape->Name());
    return names;
}

TEST_F(TypeLookupTest, BaseClassesAndInterfacesFindTheirComponents) {
    GameObject* object = GameObject::Create("object");
    Square* square = object->AddComponent<Square>();
    Knob* knob = object->AddComponent<Knob>();
    // Both components are shapes; the one added first is returned.
    EXPECT_EQ(object->GetComponent<Shape>(), square);
    EXPECT_EQ(object->GetComponent<Circle>(), knob);
    EXPECT_EQ(object->GetComponent<Clickable>(), static_cast<Clickable*>(knob));
    EXPECT_EQ(object->GetComponents<Shape>(), (std::vector<Shape*>{square, knob}));
    EXPECT_EQ(GameObject::Create("other")->GetComponent<Clickable>(), nullptr);
    EXPECT_EQ(World::FindObjectsOfType<Clickable>(), std::vector<Clickable*>{knob});
}

// The order of a scan over the objects: by object creation, then by component order.
TEST_F(TypeLookupTest, FoundComponentsKeepTheOrderOfObjectsWhateverTheirClass) {
    GameObject* first = GameObject::Create("first");
    GameObject* second = GameObject::Create("second");
    second->AddComponent<Circle>();
    first->AddComponent<Square>();  // added later, on the earlier object
    GameObject::Create("third")->AddComponent<Square>();
    first->AddComponent<Circle>();
    EXPECT_EQ(NamesOfShapes(), (std::vector<std::string>{"first", "first", "second", "third"}));
    EXPECT_EQ(World::FindObjectOfType<Shape>()->GetGameObject(), first);
    // The circle on "second" was added before the one on "first", yet the earlier object still
    // wins.
    EXPECT_EQ(World::FindObjectOfType<Circle>()->GetGameObject(), first);
}

TEST_F(TypeLookupTest, DestroyedComponentsAndObjectsLeaveTheIndex) {
    GameObject* keep = GameObject::Create("keep");
    Circle* circle = keep->AddComponent<Circle>();
    keep->AddComponent<Square>();
    GameObject* parent = GameObject::Create("parent");
    GameObject::Create("child", parent->GetTransform())->AddComponent<Square>();
    // Destroying only marks the component here. The three shapes still counted below are this
    // circle, the square beside it and the square on the child, which goes together with its
    // parent.
    GameObject::Destroy(static_cast<Component*>(circle));
    GameObject::Destroy(parent);
    EXPECT_EQ(NamesOfShapes().size(), 3u) << "still there until the end of the frame";
    Frames(1);
    EXPECT_EQ(NamesOfShapes(), std::vector<std::string>{"keep"});
    EXPECT_EQ(keep->GetComponent<Circle>(), nullptr);
    EXPECT_EQ(World::FindObjectOfType<Circle>(), nullptr);
    // A class whose last component has left the index must be able to enter it again.
    keep->AddComponent<Circle>();
    EXPECT_EQ(NamesOfShapes(), (std::vector<std::string>{"keep", "keep"}));
}

TEST_F(TypeLookupTest, ActiveInHierarchyFollowsActivationAndReparenting) {
    GameObject* root = GameObject::Create("root");
    GameObject* middle = GameObject::Create("middle", root->GetTransform());
    GameObject* leaf = GameObject::Create("leaf", middle->GetTransform());
    leaf->AddComponent<Circle>();
    GameObject* elsewhere = GameObject::Create("elsewhere");
    // The steps build on each other: each starts from the hierarchy the one before has left, so
    // their order is part of the test.
    struct Step {
        const char* what;
        std::function<void()> change;
        bool isMiddleActive, isLeafActive;
    };
    const Step steps[] = {
        {"root off", [&] { root->SetActive(false); }, false, false},
        {"leaf off under an inactive root", [&] { leaf->SetActive(false); }, false, false},
        {"root on, leaf still off", [&] { root->SetActive(true); }, true, false},
        {"leaf on", [&] { leaf->SetActive(true); }, true, true},
        {"elsewhere off", [&] { elsewhere->SetActive(false); }, true, true},
        {"middle moves under the inactive object",
         [&] { middle->GetTransform()->SetParent(elsewhere->GetTransform()); }, false, false},
        {"elsewhere on", [&] { elsewhere->SetActive(true); }, true, true},
        {"leaf moves to the top level", [&] { leaf->GetTransform()->SetParent(nullptr); }, true, true},
        {"middle off leaves the leaf alone now", [&] { middle->SetActive(false); }, false, true},
    };
    // The circle sits on the leaf, so the plain search finds it exactly when the leaf is active in
    // the hierarchy, while the search that includes inactive objects finds it after each step.
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(middle->ActiveInHierarchy(), step.isMiddleActive) << step.what;
        EXPECT_EQ(leaf->ActiveInHierarchy(), step.isLeafActive) << step.what;
        EXPECT_EQ(World::FindObjectOfType<Circle>() != nullptr, step.isLeafActive) << step.what;
        EXPECT_EQ(World::FindObjectOfType<Circle>(true) != nullptr, true) << step.what;
    }
}

// A component that switches its own parent off while it is being enabled: the children below
// must see the state the hierarchy ends in, as they would without the cache.
class ParentSwitcher : public Component {
public:
    void OnEnable() override {
        // Does nothing until armed. Once armed, it needs a parent, as the result of GetParent is
        // used without a check.
        if (isArmed) GetTransform()->GetParent()->GetGameObject()->SetActive(false);
    }
    bool isArmed = false;
};

TEST_F(TypeLookupTest, ActivationChangedFromAnEnableCallbackLeavesTheRightState) {
    GameObject* root = GameObject::Create("root");
    // The root is off while the hierarchy is built, so the component is armed before its first
    // OnEnable, which comes with the activation below.
    root->SetActive(false);
    GameObject* child = GameObject::Create("child", root->GetTransform());
    GameObject* grandchild = GameObject::Create("grandchild", child->GetTransform());
    child->AddComponent<ParentSwitcher>()->isArmed = true;
    auto* shape = grandchild->AddComponent<Circle>();
    // Activation reaches the child, whose callback switches the root off again in the middle of
    // the walk. Were the walk to go on with the state it began with, the grandchild would end up
    // active under an inactive root.
    root->SetActive(true);
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_FALSE(grandchild->ActiveInHierarchy());
    EXPECT_FALSE(shape->IsActiveAndEnabled());
}

}  // namespace
