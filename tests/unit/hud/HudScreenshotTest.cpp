// The HUD drawn for real (GLES on an offscreen window) over an empty merge screen, on the designed
// screen and with a notch. The pictures are kept for people to look at.

#include "engine/i18n/Localization.h"
#include "scenes/common/Theme.h"
#include "src/board/EarningManager.h"
#include "tests/harness/UiLook.h"
#include "tests/unit/hud/HudFixture.h"

using namespace mm;

namespace {

class HudScreenshotTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        Localization::Shared().SetDirectory(MM_SOURCE_DIR "/assets/i18n");
        Localization::Shared().SetLanguage("en");
    }
};

TEST_F(HudScreenshotTest, TheMergeScreenShowsTheCountersWhereTheyAimAndTheChargingTapBox) {
    if (!OpenOffscreenRenderer()) GTEST_SKIP() << "no OpenGL ES context (try SDL_VIDEODRIVER=offscreen)";
    UiPictures pictures;
    AddMergeScreenCamera();

    PlayerData::Coins = 12.5;
    PlayerData::CoinUnit = 1;
    PlayerData::Diamonds = 35;
    PlayerData::Coca = 420;
    PlayerData::Level = 4;
    PlayerData::Exp = 150;
    PlayerPrefs::SetInt(UIGameManager::ParkingLevelKey, 6);
    Build();
    Contains::ExpNeedReach = 400;  // after the application manager set it for the level
    Frames(1);
    EarningManager::Instance()->RegisterData(GameData::Current().ItemNodes.GetDataItemWithLevel(8));
    _Hud->UpdateTextProfitPerSec();
    Seconds(4);  // half charged

    for (const NamedInsets& screen : kPhoneScreens) {
        SCOPED_TRACE(screen.name);
        Canvas::SetSafeAreaInsets(screen.insets);
        std::optional<Bitmap> frame = SavePicture(std::string("hud_") + screen.name);
        ASSERT_TRUE(frame);

        // Flying diamonds and coca land on their icons; the coin icon bounces beside the coin amount.
        const glm::vec2 diamond = Refs()._TransformHubDiamonds.Get()->ScreenPosition();
        EXPECT_TRUE(IsNearColor(PixelAt(*frame, diamond), Theme::kDiamond))
            << ToText(PixelAt(*frame, diamond));
        const glm::vec2 coin = Refs()._AnimationCoin.Get()->ScreenPosition();
        EXPECT_TRUE(IsNearColor(PixelAt(*frame, coin), Theme::kCoin)) << ToText(PixelAt(*frame, coin));
        const glm::vec2 coca = Refs()._TransformHubCoca.Get()->ScreenPosition();
        EXPECT_TRUE(IsNearColor(PixelAt(*frame, coca + glm::vec2(8, 22)), Theme::kCoca))
            << ToText(PixelAt(*frame, coca));

        // Half charged: the ring is lit clockwise from the top down the right side only.
        const glm::vec2 box = Refs()._ImageProcessTimeGetReward.Get()->GetRectTransform()->ScreenPosition();
        const float radius = 72;  // the middle of the ring
        EXPECT_TRUE(IsNearColor(PixelAt(*frame, box + glm::vec2(radius, 0)), Theme::kSun)) << "right";
        EXPECT_FALSE(IsNearColor(PixelAt(*frame, box + glm::vec2(-radius, 0)), Theme::kSun)) << "left";
    }
}

}  // namespace
