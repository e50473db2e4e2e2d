// How the equipment row looks on the HUD with both timed boosts running (rendered offscreen).

#include "scenes/features/equipment/EquipmentIcons.h"
#include "scenes/features/hud/HudScene.h"
#include "src/features/equipment/UIEquipmentManager.h"
#include "src/features/hud/UIGameManager.h"
#include "src/shell/Helper.h"
#include "tests/harness/FeatureSceneTest.h"
#include "tests/harness/UiLook.h"

namespace mm {
namespace {

// Uses the feature scene fixture as it is; the name only groups the picture test.
class EquipmentPictureTest : public FeatureSceneTest {};

TEST_F(EquipmentPictureTest, HudRowWithBothBoosts) {
    if (!mm::OpenOffscreenRenderer()) GTEST_SKIP() << "no OpenGL ES";
    UiPictures pictures;
    LoadEmptyScene("Scene-Test");
    // Both boosts start now and last 60 seconds. They are set before the managers and the row are
    // built, so the row finds them running when it starts.
    PlayerData::_LastTimeMultiRewardCoins = PlayerData::_LastTimeFlightMultiRewardCoins =
        Helper::GetUtcTimeString();
    PlayerData::TotalTimeMultiRewardCoins = PlayerData::TotalTimeFlightMultiRewardCoins = 60;
    AddShellManagers();
    UIGameManager* hud = BuildHud();
    // The row is attached to the canvas inside the HUD, so the HUD has to be built first.
    BuildEquipment(hud->GetTransform()->Find("HUD Canvas"));
    Frames(3);
    ASSERT_TRUE(SavePicture("equipment_hud"));
    // A picture can be saved without the icon in it, so the flight boost's icon is checked
    // separately.
    EXPECT_TRUE(UIEquipmentManager::Instance()->GetIcon("flightmulti_reward_coins")->ActiveSelf());
}

}  // namespace
}  // namespace mm
