/*
 * Follows the tap box through its cycle: charging with time, being shortened by taps, dropping a
 * box and starting over. Tests call GetReward directly and read the outcome from the remaining
 * seconds, the ring, the stored count, the board and the message box. A tap on a charging box only
 * shortens the wait; a tap on a charged one tries to drop a box, and the charge and count change
 * only if that succeeds.
 */
#include "src/ads/AdPolicy.h"
#include "tests/unit/hud/HudFixture.h"

#include "src/settings/ApplicationLanguage.h"

#include <gmock/gmock.h>

using namespace mm;

namespace {

class TapBoxTest : public HudFixture {
protected:
    Image* Ring() const { return Refs()._ImageProcessTimeGetReward.Get(); }
    // Runs slightly past the full time, so the charge has surely reached zero whatever the frame
    // steps add up to.
    void ChargeFully() { Seconds(UIGameManager::MaxTimeGetReward + 0.1f); }
};

TEST_F(TapBoxTest, StartsEmptyAndChargesOverEightSeconds) {
    Boot();
    EXPECT_NEAR(_Hud->CurrentProcessTimeGetReward(), 8, 0.05f);
    EXPECT_NEAR(Ring()->FillAmount(), 0, 0.01f);

    Seconds(4);
    EXPECT_NEAR(_Hud->CurrentProcessTimeGetReward(), 4, 0.05f);
    // The ring shows the part already charged: with 4 of 8 seconds left it is at 1 - 4 / 8 = 0.5.
    EXPECT_NEAR(Ring()->FillAmount(), 0.5f, 0.01f);

    Seconds(4.5f);
    // By now 8.5 seconds have passed, and the remainder stops at exactly zero instead of going
    // negative.
    EXPECT_EQ(_Hud->CurrentProcessTimeGetReward(), 0);
    EXPECT_EQ(Ring()->FillAmount(), 1);
}

TEST_F(TapBoxTest, EachTapWhileChargingTakesOneSecondAndTheNinthOfEightDropsTheBox) {
    Boot();
    _Hud->InitConfig();  // a full charge of 8 s and no frame in between: the taps come "at once"
    for (int tap = 1; tap <= 8; ++tap) {
        _Hud->GetReward();
        EXPECT_EQ(_Hud->CurrentProcessTimeGetReward(), 8.0f - static_cast<float>(tap)) << "tap " << tap;
        EXPECT_EQ(_Hud->TapRewardCount(), 0);
    }
    // The eighth tap brought the charge from 1 to 0 but dropped nothing: finishing the charge and
    // taking the box are separate taps.
    EXPECT_EQ(Ring()->FillAmount(), 1);
    EXPECT_EQ(_Hud->ReduceTimeCount(), 8);

    _Hud->GetReward();
    EXPECT_EQ(_Hud->CurrentProcessTimeGetReward(), 8);
    EXPECT_EQ(SoundsPlayed("tap_on_craft"), 9);
    // The box needs time to land and open before the record holds a car.
    Seconds(1);
    EXPECT_EQ(CarsOnBoard(), 1);
}

TEST_F(TapBoxTest, ATapNeverTakesTheChargeBelowZero) {
    Boot();
    Seconds(7.5f);
    const float left = _Hud->CurrentProcessTimeGetReward();
    ASSERT_GT(left, 0);
    ASSERT_LT(left, 1);
    // About half a second is left, so taking a full second would give roughly -0.5. The tap ends
    // the charge at zero and does not count as a reward.
    _Hud->GetReward();
    EXPECT_EQ(_Hud->CurrentProcessTimeGetReward(), 0);
    EXPECT_EQ(_Hud->TapRewardCount(), 0);
}

TEST_F(TapBoxTest, AChargedTapDropsABoxRestartsTheChargeAndCountsIt) {
    Boot();
    ChargeFully();
    // A charged box breathes until it is tapped.
    Transform* box = Ring()->GetTransform()->GetParent();
    EXPECT_GT(box->LocalScale().x, 1.0f);
    _Hud->GetReward();
    EXPECT_EQ(box->LocalScale().x, 1.0f);
    EXPECT_EQ(_Reports.tutorialSteps, 1);
    EXPECT_EQ(_Reports.missionEvents, 1);
    EXPECT_EQ(_Hud->CurrentProcessTimeGetReward(), 8);
    EXPECT_EQ(Ring()->FillAmount(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(UIGameManager::TapRewardCountKey), 1);
    Seconds(1);
    EXPECT_EQ(CarsOnBoard(), 1);

    // The next box needs a whole new charge.
    _Hud->GetReward();
    // The tap above fell on a charge with about seven seconds left, so it only shortened it and no
    // second box arrives.
    Seconds(1);
    EXPECT_EQ(CarsOnBoard(), 1);
    EXPECT_EQ(_Hud->TapRewardCount(), 1);
}

TEST_F(TapBoxTest, AFullBoardShowsTheParkingFullAlertAndKeepsTheBoxCharged) {
    ApplicationLanguage::Text_description_no_more_park = "Full";
    ApplicationLanguage::Text_description_recycle_car = "Recycle";
    Boot();
    FillBoard();
    const int cars = CarsOnBoard();
    ASSERT_GT(cars, 0);
    ChargeFully();
    _Hud->GetReward();
    // A refused drop does not spend the charge, so the player can tap again once there is room.
    EXPECT_EQ(_Hud->CurrentProcessTimeGetReward(), 0);
    EXPECT_EQ(_Hud->TapRewardCount(), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey(UIGameManager::TapRewardCountKey));
    EXPECT_EQ(_Reports.tutorialSteps + _Reports.missionEvents, 0);
    Seconds(1);
    EXPECT_EQ(CarsOnBoard(), cars);
    EXPECT_THAT(_Messages->MessageText(), ::testing::AnyOf("Full", "Recycle"));
}

TEST_F(TapBoxTest, WithoutABoardAChargedTapStaysChargedAndCountsNothing) {
    // Builds the managers and the HUD without a board. That is a different refusal from a full
    // one: no alert is shown.
    Build(false);
    Frames(1);
    ChargeFully();
    _Hud->GetReward();
    EXPECT_EQ(_Hud->CurrentProcessTimeGetReward(), 0);
    EXPECT_EQ(_Hud->TapRewardCount(), 0);
    EXPECT_EQ(_Reports.tutorialSteps, 0);
    EXPECT_TRUE(_Messages->MessageText().empty());
}

TEST_F(TapBoxTest, DoesNothingBeforeTheHudHasStarted) {
    // No frame is run, so the HUD has not started and the tap must leave no sound and no count.
    Build();
    _Hud->GetReward();
    EXPECT_EQ(SoundsPlayed("tap_on_craft"), 0);
    EXPECT_EQ(_Hud->ReduceTimeCount(), 0);
}

TEST_F(TapBoxTest, TheRestTipComesAtThreeHundredBoxesFromLevelSeven) {
    struct Case {
        int level;
        int storedBefore;
        bool isTip;
        int storedAfter;
    };
    // The new count is the stored one plus one. From level 7 a count of 300 or more shows the tip
    // and goes back to 0, so 299 tips and 298 becomes 299.
    const Case cases[] = {
        {6, 299, false, 300},  // too early in the game: the count keeps growing
        {6, 450, false, 451}, {7, 298, false, 299}, {7, 299, true, 0},
        {9, 450, true, 0},  // a count grown at lower levels tips at the first box from level 7
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", count " << c.storedBefore);
        // Each row needs a fresh scene and record, with level and count stored before the HUD is
        // built. The reports belong to the fixture object and are cleared separately.
        Reset();
        PlayerPrefs::OpenInMemory();
        PlayerData::Load();
        PlayerData::Level = c.level;
        PlayerPrefs::SetInt(UIGameManager::TapRewardCountKey, c.storedBefore);
        _Reports = {};
        Boot();
        ChargeFully();
        _Hud->GetReward();
        EXPECT_EQ(_Reports.missionEvents, 1);
        EXPECT_EQ(PlayerPrefs::GetInt(UIGameManager::TapRewardCountKey), c.storedAfter);
        // Compares two truths, so rows without a tip also prove that its text did not appear.
        EXPECT_EQ(_Messages->MessageText() == AdPolicy::TextRestTip, c.isTip);
    }
}

}  // namespace
