// How the wheel popup looks, open and with a reward on show (rendered offscreen).

#include "FeatureFixture.h"
#include "scenes/features/wheel/WheelPopup.h"
#include "src/features/wheel/UIWheelLucky.h"
#include "src/features/wheel/WheelLuckyManager.h"
#include "tests/harness/UiLook.h"

namespace mm {
namespace {

class WheelPictureTest : public FeatureFixture {};

TEST_F(WheelPictureTest, OpenWheelAndReward) {
    if (!mm::OpenOffscreenRenderer()) GTEST_SKIP() << "no OpenGL ES";
    UiPictures pictures;
    PlayerData::_LastNumberTurnSpin = 2;
    PlayerData::_LastTimeSpinLucky = SecondsAgo(65);
    Build(BuildWheelLuckyPopup);
    WheelLuckyManager* wheel = WheelLuckyManager::Instance();
    wheel->EnableWheelLuckyManager();
    Seconds(0.4f);
    const std::optional<Bitmap> shot = SavePicture("wheel_open");
    wheel->DoSpin();
    Seconds(4.5f);
    SavePicture("wheel_reward");
    ASSERT_TRUE(shot);
    // The gold rim left of the wheel's middle.
    const Color rim = shot->Pixel(360 - 257, 1280 - (640 + 100 - 40));
    EXPECT_GT(rim.r, 0.6f);
    EXPECT_LT(rim.b, 0.3f);
}

}  // namespace
}  // namespace mm
