#include "engine/audio/ClipLibrary.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "src/ads/FireEventManager.h"
#include "src/board/GameManager.h"
#include "src/features/message/MessageManager.h"
#include "src/pool/PoolManager.h"
#include "src/settings/ApplicationLanguage.h"
#include "src/shell/ActionEventDispatcher.h"
#include "src/shell/TimeManager.h"
#include "src/sound/SoundManager.h"
#include "src/sound/SoundRegister.h"
#include "src/startup/ApplicationManager.h"
#include "src/startup/LoadingManager.h"
#include "tests/harness/GameHarness.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace mm;

namespace {

// Steps until the merge scene is up and the loading screen has gone; returns the seconds taken.
float PlayIntoTheMergeScene(GameHarness& game, float& heldOpaque) {
    double start = Time::TimeSinceStart();
    heldOpaque = 0;
    bool isUp = game.StepUntil([&] {
        LoadingManager* loading = LoadingManager::Instance();
        if (loading && loading->IsLoading() && loading->Opacity() >= 1.0f) heldOpaque += 1.0f / 60;
        return game.ActiveSceneName() == "Scene-Dev" && loading && !loading->IsLoading();
    });
    EXPECT_TRUE(isUp);
    return static_cast<float>(Time::TimeSinceStart() - start);
}

TEST(StartupTest, AnyFirstSceneLeadsThroughSceneInitIntoTheMergeGame) {
    for (const char* first : {"", "Scene-Dev", "Game"}) {
        SCOPED_TRACE(first);
        HarnessOptions options;
        options.startScene = first;
        GameHarness game(options);
        ASSERT_TRUE(game.Boot()) << game.Error();
        EXPECT_EQ(game.ActiveSceneName(), "Scene-Init");
        EXPECT_TRUE(game.Log().Contains("[Helper] Check the status of scene!"));
        float held = 0;
        float seconds = PlayIntoTheMergeScene(game, held);
        // The loading screen stays at least a second from the start of the load, then fades.
        EXPECT_GE(seconds, 1.0f);
        EXPECT_LT(seconds, 2.0f);
        EXPECT_GE(held, 0.75f);
        EXPECT_TRUE(game.Log().Contains("ApplicationManager Awake Completed!"));
        EXPECT_TRUE(game.Log().Contains("LoadingManager Awake Completed!"));
        EXPECT_NE(ApplicationManager::Instance(), nullptr);
    }
}

// A parking level goes back through "Scene-Loading" into a merge scene built afresh: the merge
// scene's managers live exactly as long as their scene (none runs on in the parking level), and
// only what is kept for the whole process stays (the loading screen, the attribution manager).
TEST(StartupTest, SceneLoadingLeadsBackIntoAFreshMergeScene) {
    const struct {
        const char* name;
        Component* (*instance)();
    } managers[] = {
        {"ActionEventDispatcher", []() -> Component* { return ActionEventDispatcher::Instance(); }},
        {"TimeManager", []() -> Component* { return TimeManager::Instance(); }},
        {"ApplicationLanguage", []() -> Component* { return ApplicationLanguage::Instance(); }},
        {"ApplicationManager", []() -> Component* { return ApplicationManager::Instance(); }},
        {"PoolManager", []() -> Component* { return PoolManager::Instance(); }},
        {"SoundManager", []() -> Component* { return SoundManager::Instance(); }},
        {"MessageManager", []() -> Component* { return MessageManager::Instance(); }},
    };
    GameHarness game;
    ASSERT_TRUE(game.Boot()) << game.Error();
    float held = 0;
    PlayIntoTheMergeScene(game, held);
    LoadingManager* loading = LoadingManager::Instance();
    FireEventManager* attribution = FireEventManager::Instance();
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(attribution, nullptr);

    GameManager::Instance()->OpenParkingCarMode(1);
    game.StepFrames(2);
    ASSERT_EQ(game.ActiveSceneName(), "Game");
    for (const auto& manager : managers) EXPECT_EQ(manager.instance(), nullptr) << manager.name;
    EXPECT_TRUE(World::FindObjectsOfType<SoundRegister>().empty());
    EXPECT_EQ(FireEventManager::Instance(), attribution) << "the attribution services run on";

    SceneManager::LoadScene("Scene-Loading");
    game.StepFrames(1);
    EXPECT_EQ(game.ActiveSceneName(), "Scene-Loading");
    PlayIntoTheMergeScene(game, held);
    EXPECT_EQ(LoadingManager::Instance(), loading);  // the copy in Scene-Loading gave way
    for (const auto& manager : managers) {
        Component* instance = manager.instance();
        ASSERT_NE(instance, nullptr) << manager.name;
        EXPECT_EQ(instance->GetGameObject()->GetScene()->name, "Scene-Dev") << manager.name;
    }
    EXPECT_EQ(World::FindObjectsOfType<ApplicationManager>().size(), 1u);
    EXPECT_EQ(World::FindObjectsOfType<SoundRegister>().size(), 1u);
    EXPECT_EQ(World::FindObjectsOfType<FireEventManager>().size(), 1u);
    EXPECT_EQ(FireEventManager::Instance(), attribution);
}

// The merge scene's clips are read before the scene is built (beside the main thread, from the
// start), and a merge scene built again after a parking level plays the same clips without
// reading them.
TEST(StartupTest, TheMergeScenesClipsAreReadBeforeItIsBuiltAndOnlyOnce) {
    GameHarness game;
    ASSERT_TRUE(game.Boot()) << game.Error();
    const int clips = static_cast<int>(AudioEnums::SoundKey.size() + AudioEnums::MusicKey.size() - 2);
    ASSERT_TRUE(
        game.StepUntil([&] { return game.Log().Contains("[Loading Manager] Loading \"Scene-Dev\""); }));
    game.StepFrames(5);  // the load is ready; the loading screen holds on
    EXPECT_EQ(game.ActiveSceneName(), "Scene-Init");
    EXPECT_EQ(ClipLibrary::FilesRead(), clips);

    float held = 0;
    PlayIntoTheMergeScene(game, held);
    // The first clip of the scene's sound register.
    auto firstClip = [] {
        std::vector<SoundRegister*> registers = World::FindObjectsOfType<SoundRegister>();
        return registers.empty() || registers.back()->soundItems.empty()
                   ? nullptr
                   : registers.back()->soundItems[0].AudioClip.get();
    };
    const AudioClip* clip = firstClip();
    ASSERT_NE(clip, nullptr);

    SceneManager::LoadScene("Scene-Loading");
    game.StepFrames(1);
    PlayIntoTheMergeScene(game, held);
    EXPECT_EQ(ClipLibrary::FilesRead(), clips);
    EXPECT_EQ(firstClip(), clip);
}

// On a real renderer the opaque loading screen is drawn only when its spinner steps: the hold's
// other frames would look the same.
TEST(StartupTest, TheHoldDrawsAFrameOnlyWhenTheSpinnerSteps) {
    HarnessOptions options;
    options.isVideoNone = false;
    options.drawsEveryFrame = true;
    GameHarness game(options);
    ASSERT_TRUE(game.Boot()) << game.Error();
    if (RenderSystem::IsNull()) GTEST_SKIP() << "no OpenGL ES context";
    int opaqueFrames = 0;
    int64_t drawn = 0;
    game.StepUntil([&] {
        LoadingManager* loading = LoadingManager::Instance();
        bool isOpaque = loading && loading->IsLoading() && loading->Opacity() >= 1.0f;
        opaqueFrames += isOpaque;
        drawn += isOpaque && !RenderSystem::LastFrameStats().isUnchanged;
        return game.ActiveSceneName() == "Scene-Dev" && loading && !loading->IsLoading();
    });
    EXPECT_GE(opaqueFrames, 55);
    // 270 degrees a second in 30-degree steps: about nine a second, and it must keep moving.
    EXPECT_GE(drawn, 6);
    EXPECT_LE(drawn, 12);
    EXPECT_TRUE(game.Log().Contains("[Loading Manager] \"Scene-Dev\" ready after 1.00 s"));
}

TEST(StartupTest, MissingTablesStopStartUpWithOneClearError) {
    std::filesystem::path assets = std::filesystem::temp_directory_path() / "mm-no-tables";
    std::filesystem::create_directories(assets / "data");
    HarnessOptions options;
    options.assetsDir = assets.string();
    GameHarness game(options);
    EXPECT_FALSE(game.Boot());
    EXPECT_NE(game.Error().find(".json"), std::string::npos) << game.Error();
    std::filesystem::remove_all(assets);
}

}  // namespace
