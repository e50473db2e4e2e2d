// How the equipment row looks on the HUD with both timed boosts running (rendered offscreen).

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRenderer.h"
#include "scenes/features/equipment/EquipmentIcons.h"
#include "scenes/features/hud/HudScene.h"
#include "src/data/GameData.h"
#include "src/data/PlayerData.h"
#include "src/features/equipment/UIEquipmentManager.h"
#include "src/features/hud/UIGameManager.h"
#include "src/shell/ActionEventDispatcher.h"
#include "src/shell/Helper.h"
#include "src/startup/ApplicationManager.h"
#include "tests/harness/OffscreenRenderer.h"
#include "tests/unit/core/CoreFixture.h"

#include <cstdio>

namespace mm {
namespace {

class EquipmentPictureTest : public CoreFixture {};

TEST_F(EquipmentPictureTest, HudRowWithBothBoosts) {
    if (!mm::OpenOffscreenRenderer()) GTEST_SKIP() << "no OpenGL ES";
    Application::SetAssetsPath(MM_ASSET_DIR);
    UIRenderer::Install();
    Canvas::SetScreenSize({720, 1280});
    BuildSettings::Add("Scene-Test", [] {});
    SceneManager::LoadSceneImmediate(0);
    GameDataResult tables = GameData::Load(MM_SOURCE_DIR "/assets/data");
    ASSERT_TRUE(tables.IsOk()) << tables.Error;
    GameData::SetCurrent(tables.Data);
    PlayerPrefs::OpenInMemory();
    PlayerPrefs::DeleteAll();
    PlayerData::Load();
    PlayerData::_LastTimeMultiRewardCoins = PlayerData::_LastTimeFlightMultiRewardCoins =
        Helper::GetUtcTimeString();
    PlayerData::TotalTimeMultiRewardCoins = PlayerData::TotalTimeFlightMultiRewardCoins = 60;
    GameObject::Create("Action Event Dispatcher")->AddComponent<ActionEventDispatcher>();
    GameObject::Create("Application Manager")->AddComponent<ApplicationManager>();
    UIGameManager* hud = BuildHud();
    BuildEquipment(hud->GetTransform()->Find("HUD Canvas"));
    Frames(3);
    const std::string path = testing::TempDir() + "/equipment_hud.png";
    const bool isSaved = RenderSystem::SaveScreenshot(path);
    UIRenderer::Uninstall();
    RenderSystem::Shutdown();
    PlayerPrefs::Close();
    ASSERT_TRUE(isSaved);
    std::printf("equipment picture: %s\n", path.c_str());
    EXPECT_TRUE(UIEquipmentManager::Instance()->GetIcon("flightmulti_reward_coins")->ActiveSelf());
}

}  // namespace
}  // namespace mm
