// How the diamond shop (free offer locked) and the exchange look (rendered offscreen).

#include "../wheel/FeatureFixture.h"
#include "scenes/features/diamonds/DiamondPopup.h"
#include "src/features/diamonds/CocaManager.h"
#include "src/features/diamonds/DiamondManager.h"
#include "tests/harness/UiLook.h"

namespace mm {
namespace {

class DiamondPictureTest : public FeatureFixture {};

TEST_F(DiamondPictureTest, DiamondShopAndExchange) {
    if (!mm::OpenOffscreenRenderer()) GTEST_SKIP() << "no OpenGL ES";
    UiPictures pictures;
    PlayerData::_LastTimeWatchAdsForFreeDiamonds = SecondsAgo(45);
    PlayerData::Coins = 35000;
    Build([](Transform* canvas) {
        BuildDiamondShopPopup(canvas);
        return BuildCocaExchangePopup(canvas);
    });
    DiamondManager::Instance()->EnableHud();
    Seconds(0.4f);
    const std::optional<Bitmap> shot = SavePicture("diamond_shop");
    CocaManager::Instance()->EnableHud();
    CocaManager::Instance()->PlusValue();
    Seconds(0.4f);
    SavePicture("coca_exchange");
    ASSERT_TRUE(shot);
    // The diamond-blue ribbon at the top of the card.
    const Color ribbon = shot->Pixel(150, 260);  // left of the title
    EXPECT_GT(ribbon.b, 0.8f);
    EXPECT_LT(ribbon.r, 0.5f);
}

}  // namespace
}  // namespace mm
