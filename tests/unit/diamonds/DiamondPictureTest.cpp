// How the diamond shop (free offer locked) and the exchange look (rendered offscreen).

#include "../wheel/FeatureFixture.h"
#include "engine/core/Application.h"
#include "engine/platform/Window.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UIRenderer.h"
#include "scenes/features/diamonds/DiamondPopup.h"
#include "src/features/diamonds/CocaManager.h"
#include "src/features/diamonds/DiamondManager.h"
#include "tests/harness/OffscreenRenderer.h"

namespace mm {
namespace {

class DiamondPictureTest : public FeatureFixture {};

TEST_F(DiamondPictureTest, DiamondShopAndExchange) {
    if (!mm::OpenOffscreenRenderer()) GTEST_SKIP() << "no OpenGL ES";
    Application::SetAssetsPath(MM_ASSET_DIR);
    UIRenderer::Install();
    PlayerData::_LastTimeWatchAdsForFreeDiamonds = SecondsAgo(45);
    PlayerData::Coins = 35000;
    Build([](Transform* canvas) {
        BuildDiamondShopPopup(canvas);
        return BuildCocaExchangePopup(canvas);
    });
    DiamondManager::Instance()->EnableHud();
    Step(0.4f);
    const std::string shop = testing::TempDir() + "/diamond_shop.png";
    const bool isSaved = RenderSystem::SaveScreenshot(shop);
    CocaManager::Instance()->EnableHud();
    CocaManager::Instance()->PlusValue();
    Step(0.4f);
    RenderSystem::SaveScreenshot(testing::TempDir() + "/coca_exchange.png");
    std::optional<Bitmap> shot = Bitmap::LoadPng(shop);
    UIRenderer::Uninstall();
    RenderSystem::Shutdown();
    ASSERT_TRUE(isSaved);
    ASSERT_TRUE(shot);
    std::printf("diamond pictures: %s and beside it\n", shop.c_str());
    // The diamond-blue ribbon at the top of the card.
    const Color ribbon = shot->Pixel(150, 260);  // left of the title
    EXPECT_GT(ribbon.b, 0.8f);
    EXPECT_LT(ribbon.r, 0.5f);
}

}  // namespace
}  // namespace mm
