// How the wheel popup looks, open and with a reward on show (rendered offscreen).

#include "FeatureFixture.h"
#include "engine/core/Application.h"
#include "engine/platform/Window.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UIRenderer.h"
#include "scenes/features/wheel/WheelPopup.h"
#include "src/features/wheel/UIWheelLucky.h"
#include "src/features/wheel/WheelLuckyManager.h"
#include "tests/harness/OffscreenRenderer.h"

namespace mm {
namespace {

class WheelPictureTest : public FeatureFixture {};

TEST_F(WheelPictureTest, OpenWheelAndReward) {
    if (!mm::OpenOffscreenRenderer()) GTEST_SKIP() << "no OpenGL ES";
    Application::SetAssetsPath(MM_ASSET_DIR);
    UIRenderer::Install();
    PlayerData::_LastNumberTurnSpin = 2;
    PlayerData::_LastTimeSpinLucky = SecondsAgo(65);
    Build(BuildWheelLuckyPopup);
    WheelLuckyManager* wheel = WheelLuckyManager::Instance();
    wheel->EnableWheelLuckyManager();
    Step(0.4f);
    const std::string open = testing::TempDir() + "/wheel_open.png";
    const bool isSaved = RenderSystem::SaveScreenshot(open);
    wheel->DoSpin();
    Step(4.5f);
    RenderSystem::SaveScreenshot(testing::TempDir() + "/wheel_reward.png");
    std::optional<Bitmap> shot = Bitmap::LoadPng(open);
    UIRenderer::Uninstall();
    RenderSystem::Shutdown();
    ASSERT_TRUE(isSaved);
    ASSERT_TRUE(shot);
    std::printf("wheel pictures: %s and beside it\n", open.c_str());
    // The gold rim left of the wheel's middle.
    const Color rim = shot->Pixel(360 - 280, 1280 - (640 + 110));
    EXPECT_GT(rim.r, 0.6f);
    EXPECT_LT(rim.b, 0.3f);
}

}  // namespace
}  // namespace mm
