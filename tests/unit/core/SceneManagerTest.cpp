/*
 * Checks how scenes are listed, loaded, held back, replaced and unloaded. The fixture registers
 * two scenes whose builders each create one root object, and the tests look for these roots by
 * name to see which scene is in place. LoadSceneImmediate acts within the call, while LoadScene
 * and LoadSceneAsync need Frames to move on. Objects marked with DontDestroyOnLoad have to survive
 * both replacing and unloading.
 */
#include "CoreFixture.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"

#include <atomic>
#include <chrono>
#include <thread>

using namespace mm;

namespace {

class Marker : public Component {};

class SceneManagerTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        // The order matters: tests load by index and expect Scene-A at 0 and Scene-B at 1. The
        // builders keep only the pointer to the name, which stays valid because it points to a
        // string literal.
        for (const char* name : {"Scene-A", "Scene-B"})
            BuildSettings::Add(
                name, [name] { GameObject::Create(std::string("root of ") + name)->AddComponent<Marker>(); });
    }
};

TEST_F(SceneManagerTest, BuildListMapsNamesAndIndices) {
    EXPECT_EQ(BuildSettings::IndexOf("Scene-B"), 1);
    EXPECT_EQ(BuildSettings::NameOf(0), "Scene-A");
    // An unknown name gives -1 and an index outside the list an empty name.
    EXPECT_EQ(BuildSettings::IndexOf("missing"), -1);
    EXPECT_EQ(BuildSettings::NameOf(7), "");
}

TEST_F(SceneManagerTest, LoadReplacesTheSceneButKeepsPersistentObjects) {
    SceneManager::LoadSceneImmediate(0);
    GameObject* kept = GameObject::Create("kept");
    GameObject::DontDestroyOnLoad(kept);
    // These references turn false when their object is destroyed, so they can be tested after the
    // load, when a raw pointer to the old root would dangle.
    Ref<GameObject> keptRef(kept), oldRoot(World::Find("root of Scene-A"));
    ASSERT_TRUE(oldRoot);

    EXPECT_TRUE(SceneManager::LoadScene("Scene-B"));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Scene-A");  // takes effect at the end of the frame
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Scene-B");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    EXPECT_FALSE(oldRoot);
    EXPECT_TRUE(keptRef);
    EXPECT_NE(World::Find("root of Scene-B"), nullptr);
}

TEST_F(SceneManagerTest, UnknownScenesAreRefusedWithALogLine) {
    LogCapture log;
    EXPECT_FALSE(SceneManager::LoadScene("nope"));
    EXPECT_FALSE(SceneManager::LoadScene(9));
    EXPECT_EQ(SceneManager::LoadSceneAsync("nope"), nullptr);
    // One error line for each of the three refused calls.
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 3);
}

TEST_F(SceneManagerTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    SceneManager::LoadSceneImmediate(0);
    auto op = SceneManager::LoadSceneAsync("Scene-B");
    ASSERT_NE(op, nullptr);
    // Activation has to be forbidden before the first frame runs, or the scene could switch during
    // the loop below.
    op->SetAllowSceneActivation(false);
    float last = op->Progress();
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        // Progress may stand still but must not fall back from one frame to the next.
        EXPECT_GE(op->Progress(), last);
        last = op->Progress();
    }
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Scene-A");

    op->SetAllowSceneActivation(true);
    Frames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Scene-B");
}

// The loading work runs beside the frames, but a slow one neither changes how many frames the load
// takes nor lets the scene be reported ready before it has finished.
TEST_F(SceneManagerTest, AsyncLoadIsReadyOnlyOnceTheScenesLoadingWorkIsDone) {
    // Atomic, since the loading work may set it on another thread while the frames run here. The
    // builder checks it too, so building the scene before the work is done fails the test.
    std::atomic<bool> isPreloaded = false;
    int slow = BuildSettings::Add(
        "Scene-Slow", [&] { EXPECT_TRUE(isPreloaded); },
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            isPreloaded = true;
        });
    SceneManager::LoadSceneImmediate(0);
    auto op = SceneManager::LoadSceneAsync(slow);
    ASSERT_NE(op, nullptr);
    op->SetAllowSceneActivation(false);
    int frames = 0;
    // The limit of 10 frames keeps a load that never becomes ready from hanging the test.
    while (op->Progress() < 0.9f && frames < 10) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 3);  // the same as a scene without loading work
    EXPECT_TRUE(isPreloaded);
    op->SetAllowSceneActivation(true);
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Scene-Slow");
}

TEST_F(SceneManagerTest, UnloadDestroysOnlyThatScene) {
    SceneManager::LoadSceneImmediate(0);
    GameObject* kept = GameObject::Create("kept");
    GameObject::DontDestroyOnLoad(kept);
    EXPECT_TRUE(SceneManager::UnloadScene("Scene-A"));
    EXPECT_EQ(World::Find("root of Scene-A"), nullptr);
    EXPECT_EQ(World::Find("kept"), kept);
    // The scene is already gone, so a second unload reports false.
    EXPECT_FALSE(SceneManager::UnloadScene("Scene-A"));
}

TEST_F(SceneManagerTest, ChildrenBelongToTheirRootsScene) {
    SceneManager::LoadSceneImmediate(0);
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root->GetTransform());
    GameObject::DontDestroyOnLoad(child);  // moves the whole root
    // Replaces Scene-A, where the root was created; the child is still found only because its root
    // had left that scene.
    SceneManager::LoadSceneImmediate(1);
    EXPECT_EQ(World::Find("child"), child);
    EXPECT_EQ(child->GetScene()->name, "DontDestroyOnLoad");
}

}  // namespace
