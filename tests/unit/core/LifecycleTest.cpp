/*
 * Checks when objects and components receive their lifecycle calls. A Recorder component writes
 * each call it gets to one shared log, and the tests step the runtime by hand and compare the log
 * with the expected order. They go from creation through activation and reparenting to
 * destruction, which takes effect at the end of a frame. Many clear the log after a first frame,
 * so that Awake, OnEnable and Start do not mix with the calls under test.
 */
#include "CoreFixture.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace mm;

namespace {

// Shared by all recorders, so that the order between objects shows too.
std::vector<std::string> g_Calls;

// Logs its id and the callback's name, such as "a.Start", which keeps several recorders apart in
// one log.
class Recorder : public Component {
public:
    std::string id;
    explicit Recorder(std::string name) : id(std::move(name)) {}
    void Awake() override { g_Calls.push_back(id + ".Awake"); }
    void OnEnable() override { g_Calls.push_back(id + ".OnEnable"); }
    void Start() override { g_Calls.push_back(id + ".Start"); }
    void FixedUpdate() override { g_Calls.push_back(id + ".FixedUpdate"); }
    void Update() override { g_Calls.push_back(id + ".Update"); }
    void LateUpdate() override { g_Calls.push_back(id + ".LateUpdate"); }
    void OnDisable() override { g_Calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_Calls.push_back(id + ".OnDestroy"); }
};

// Spawns a child object from its Update, once.
class Spawner : public Component {
public:
    GameObject* spawned = nullptr;
    void Update() override {
        if (spawned) return;
        spawned = GameObject::Create("child");
        spawned->AddComponent<Recorder>("c");
    }
};

// The log is emptied after the base reset, because taking down objects that are left over would
// write to it.
class LifecycleTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        g_Calls.clear();
    }
};

TEST_F(LifecycleTest, OrderWithinAFrame) {
    GameObject* o = GameObject::Create("a");
    o->AddComponent<Recorder>("a");
    // Both calls come from inside AddComponent, before any frame has run.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    g_Calls.clear();
    // 0.02 s is exactly one fixed step, so FixedUpdate appears once, between Start and Update.
    Runtime::Step(0.02f);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsBeforeItsFirstUpdate) {
    GameObject::Create("spawner")->AddComponent<Spawner>();
    Runtime::Step(0.01f);  // spawns; the child must not Update in the frame it was made
    auto count = [](const std::string& call) { return std::count(g_Calls.begin(), g_Calls.end(), call); };
    EXPECT_EQ(count("c.Update"), 0);
    EXPECT_EQ(count("c.Start"), 0);
    g_Calls.clear();
    Runtime::Step(0.01f);
    ASSERT_GE(g_Calls.size(), 2u);
    // The Start held back from the last frame comes before everything else in this one, the
    // spawner's own Update included.
    EXPECT_EQ(g_Calls[0], "c.Start");
    EXPECT_EQ(count("c.Update"), 1);
}

// Even two whole frames do not wake the component; activation then sends both calls at once. Code
// can use this to fill in fields before Awake reads them.
TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilActivated) {
    GameObject* o = GameObject::Create("a");
    o->SetActive(false);
    o->AddComponent<Recorder>("a");
    Frames(2);
    EXPECT_TRUE(g_Calls.empty());
    o->SetActive(true);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
}

TEST_F(LifecycleTest, HierarchyActivationCascades) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent->GetTransform());
    GameObject* hiddenChild = GameObject::Create("h", parent->GetTransform());
    // Switched off before its recorder is added, so "h" never wakes and must stay out of every log
    // below.
    hiddenChild->SetActive(false);
    parent->AddComponent<Recorder>("p");
    child->AddComponent<Recorder>("c");
    hiddenChild->AddComponent<Recorder>("h");
    Frames(1);
    g_Calls.clear();

    parent->SetActive(false);
    // The parent is told before its child. The child's own flag stays set, which is why it comes
    // back with the parent.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"p.OnDisable", "c.OnDisable"}));
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    g_Calls.clear();

    child->SetActive(false);  // already inactive in the hierarchy: nothing to send
    EXPECT_TRUE(g_Calls.empty());
    // Restores the child's own flag while the parent is still off, so nothing is sent until the
    // parent returns.
    child->SetActive(true);
    EXPECT_TRUE(g_Calls.empty());

    parent->SetActive(true);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"p.OnEnable", "c.OnEnable"}));  // h stays asleep
}

TEST_F(LifecycleTest, ReparentingUnderInactiveParentDisables) {
    GameObject* inactive = GameObject::Create("inactive");
    inactive->SetActive(false);
    GameObject* o = GameObject::Create("o");
    o->AddComponent<Recorder>("o");
    g_Calls.clear();
    // Moving under an inactive parent has the same effect as switching the object off, and moving
    // out again wakes it.
    o->GetTransform()->SetParent(inactive->GetTransform());
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"o.OnDisable"}));
    o->GetTransform()->SetParent(nullptr);
    EXPECT_EQ(g_Calls.back(), "o.OnEnable");
}

TEST_F(LifecycleTest, ComponentEnableToggles) {
    GameObject* o = GameObject::Create("a");
    auto* r = o->AddComponent<Recorder>("a");
    Frames(1);
    g_Calls.clear();
    r->SetEnabled(false);
    Frames(1);
    r->SetEnabled(true);
    Frames(1);
    // The frame spent disabled logs nothing, and Start is not sent a second time. Three frames of
    // 1/60 s make 0.05 s, past the fixed step due at 0.04 s, so the last one includes a
    // FixedUpdate.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a.OnDisable", "a.OnEnable", "a.FixedUpdate", "a.Update",
                                                 "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent->GetTransform());
    parent->AddComponent<Recorder>("p");
    child->AddComponent<Recorder>("c");
    // These references turn false once their object is gone, where a plain pointer would dangle.
    Ref<GameObject> parentRef(parent), childRef(child);
    Frames(1);
    g_Calls.clear();

    GameObject::Destroy(parent);
    EXPECT_TRUE(parentRef);  // still there until the frame ends
    EXPECT_EQ(World::Find("c"), child);
    EXPECT_TRUE(g_Calls.empty());
    // A step of zero length still ends a frame, and that is when the pending destruction is
    // carried out.
    Runtime::Step(0.0f);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    // The last frame still updated them, then they were taken down together.
    std::vector<std::string> tail(g_Calls.end() - 4, g_Calls.end());
    // Each object is disabled and destroyed in turn, the parent first, rather than all being
    // disabled before any is destroyed.
    EXPECT_EQ(tail, (std::vector<std::string>{"p.OnDisable", "p.OnDestroy", "c.OnDisable", "c.OnDestroy"}));
    EXPECT_EQ(World::Find("p"), nullptr);
}

// Both objects are marked for destruction, yet the child already goes with its parent. Its own
// entry must then be skipped, or it would be taken down twice.
TEST_F(LifecycleTest, ParentAndChildDestroyedInOneFrameAreTakenDownOnce) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent->GetTransform());
    parent->AddComponent<Recorder>("p");
    child->AddComponent<Recorder>("c");
    Frames(1);
    g_Calls.clear();

    // The parent's destruction frees the child before the child's own turn comes.
    GameObject::Destroy(parent);
    GameObject::Destroy(child);
    Runtime::Step(0.0f);
    EXPECT_EQ(std::count(g_Calls.begin(), g_Calls.end(), "c.OnDestroy"), 1);
    EXPECT_EQ(World::Find("c"), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsScaledTime) {
    GameObject* o = GameObject::Create("a");
    Ref<GameObject> ref(o);
    GameObject::Destroy(o, 0.5f);
    // The delay of 0.5 s has not run out at 0.4 s; the six frames after it bring the total to 0.52
    // s.
    Frames(20, 0.02f);  // 0.4 s
    EXPECT_TRUE(ref);
    Frames(6, 0.02f);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
    GameObject* o = GameObject::Create("a");
    auto* r = o->AddComponent<Recorder>("a");
    Ref<Recorder> ref(r);
    // Passing the component rather than its object removes that component alone.
    GameObject::Destroy(r);
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(World::Find("a"), o);
}

TEST_F(LifecycleTest, FindObjectOfTypeSkipsInactiveUnlessAsked) {
    GameObject* o = GameObject::Create("a");
    auto* r = o->AddComponent<Recorder>("a");
    o->SetActive(false);
    // An inactive object is found only when the optional argument asks for it.
    EXPECT_EQ(World::FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(World::FindObjectOfType<Recorder>(true), r);
    o->SetActive(true);
    EXPECT_EQ(World::FindObjectOfType<Recorder>(), r);
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
    GameObject::Create("a")->AddComponent<Recorder>("a");
    // A frame of zero length gets Start out of the way without using up any time towards the next
    // fixed step.
    Frames(1, 0.0f);
    g_Calls.clear();
    Frames(10, 0.01f);  // 0.1 s → 5 fixed steps of 0.02 s
    EXPECT_EQ(std::count(g_Calls.begin(), g_Calls.end(), "a.FixedUpdate"), 5);
    g_Calls.clear();
    // At a time scale of 0 no scaled time builds up, so FixedUpdate stops, while Update still runs
    // in each of the 10 frames.
    Time::SetTimeScale(0);
    Frames(10, 0.01f);
    EXPECT_EQ(std::count(g_Calls.begin(), g_Calls.end(), "a.FixedUpdate"), 0);
    EXPECT_EQ(std::count(g_Calls.begin(), g_Calls.end(), "a.Update"), 10);
}

}  // namespace
