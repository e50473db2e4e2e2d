// The bonus car: when it shows up, where a tap hits it, and what its advertisement grants.

#include "tests/unit/popups/PopupFixture.h"

#include "src/shell/Helper.h"

#include <chrono>

namespace mm {
namespace {

class BonusPopupTest : public PopupFixture {
protected:
    BonusManager* Bonus() const { return BonusManager::Instance(); }
    // The manager's flag and the visible object are separate, and the car counts as out when both
    // agree.
    bool IsCarOut() const { return bonusCar->ActiveSelf() && Bonus()->IsEnableBonusReward(); }
    // Goes through Helper so that the text has the format in which the game stores the time.
    static std::string SecondsAgo(int seconds) {
        return Helper::UtcNowToString(
            DateTime(Helper::GetUtcTime().Time() - std::chrono::seconds(seconds), DateTimeKind::Utc));
    }
};

// The full wait is 180 s, less the time already passed. For a bonus taken 100 s ago 80 s remain,
// which lies between the 79 and 81.5 of its row. The stamps are made before the loop, so the
// simulated seconds of one case must not move the clock that Helper reads.
TEST_F(BonusPopupTest, CarShowsUpThreeMinutesAfterTheLastBonusWasTaken) {
    struct Case {
        const char* name;
        std::string stored;
        float hiddenUntil;  // still away this long after the refresh
        float outBy;
    } cases[] = {
        {"never taken", Helper::GetDefaultUTCTimeString(), 0.15f, 0.25f},
        {"taken 100 s ago", SecondsAgo(100), 79.0f, 81.5f},
        {"taken just now", SecondsAgo(0), 179.0f, 181.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerData::_LastTimeAppearBonusReward = c.stored;
        Bonus()->RefreshAppearBonusReward();
        // The car is still out from the case before. A refresh has to withdraw the offer at once
        // and start the wait again.
        EXPECT_FALSE(Bonus()->IsEnableBonusReward());
        Seconds(c.hiddenUntil);
        EXPECT_FALSE(IsCarOut());
        Seconds(c.outBy - c.hiddenUntil);
        EXPECT_TRUE(IsCarOut());
        Seconds(0.3f);
        EXPECT_NEAR(bonusCar->GetTransform()->LocalScale().x, 1.2f, 1e-4);
    }
}

TEST_F(BonusPopupTest, OnlyATapStrictlyInsideTheCarOpensThePopup) {
    PlayerData::_LastTimeAppearBonusReward = Helper::GetDefaultUTCTimeString();
    Bonus()->RefreshAppearBonusReward();
    Seconds(0.5f);
    ASSERT_TRUE(IsCarOut());
    // The car stands at the origin, so half its width is the distance to each edge, upwards as
    // well as sideways. A tap exactly on an edge misses. One just inside the corner hits, so the
    // area is a square and not a circle, and z plays no part.
    const float half = Bonus()->_WidthBonusCar / 2;
    struct Case {
        glm::vec3 tap;
        bool isOpening;
    } cases[] = {
        {{0, 0, 0}, true},      {{half - 0.01f, half - 0.01f, 0}, true},
        {{0, 0, 7}, true},      {{half, 0, 0}, false},
        {{-half, 0, 0}, false}, {{0, half, 0}, false},
        {{0, -half, 0}, false}, {{half + 1, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tap.x << ", " << c.tap.y << ", " << c.tap.z);
        Bonus()->PostPositionBonusReward(c.tap);
        EXPECT_EQ(Bonus()->IsEnable(), c.isOpening);
        EXPECT_EQ(Find<UIBonusManager>()->IsOpen(), c.isOpening);
        // Also runs after a miss, so that each case starts with the popup closed.
        Bonus()->DisableBonusManager();
    }
}

TEST_F(BonusPopupTest, WithoutARewardedAdvertisementTheOfferGrantsNothingAndStaysOpen) {
    struct Case {
        const char* name;
        bool hasController;
        bool isReady;
        bool isRewarding;
    } cases[] = {
        {"no ad controller", false, false, false},
        {"nothing loaded", true, false, true},
        {"closed before the reward", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeAds* ads = c.hasController ? AddAds() : nullptr;
        // In the case with nothing loaded the reward itself would be granted, which leaves
        // readiness as the one reason for the refusal.
        if (ads) ads->isRewardReady = c.isReady, ads->isClosedEarly = !c.isRewarding;
        Frames(1);
        LogCapture log;
        // The stamp has to stay as it was along with the diamonds: a new one would start the
        // three-minute wait although no bonus was given.
        const std::string stamp = PlayerData::_LastTimeAppearBonusReward;
        Bonus()->SetBonusId(BonusEnums::BonusId::FreeDiamonds);
        Bonus()->EnableBonusManager();
        const int diamonds = PlayerData::Diamonds;
        Find<UIBonusManager>()->WatchAdsForReward();
        EXPECT_EQ(PlayerData::Diamonds, diamonds);
        EXPECT_EQ(PlayerData::_LastTimeAppearBonusReward, stamp);
        EXPECT_TRUE(Find<UIBonusManager>()->IsOpen());
        // The popup must still be the registered dialog too, not just be visible.
        EXPECT_EQ(app->OpenDialog(), Bonus());
        if (!c.hasController) EXPECT_TRUE(log.Contains(AdsManager::kNullMessage));
        Bonus()->DisableBonusManager();
        // The controller goes, with a frame for its destruction, so that the next case does not
        // find two.
        if (ads) GameObject::Destroy(ads->GetGameObject());
        Frames(1);
    }
}

TEST_F(BonusPopupTest, WatchedAdvertisementGrantsTheBonusOnceAndTheSameKindComesNext) {
    FakeAds* ads = AddAds();
    Frames(1);
    PlayerData::_LastTimeAppearBonusReward = Helper::GetDefaultUTCTimeString();
    Bonus()->RefreshAppearBonusReward();
    Seconds(0.5f);
    // Fixes the kind before the popup opens, so that no draw decides which quantity is due.
    Bonus()->SetBonusId(BonusEnums::BonusId::FreeDiamonds);
    const int quantity = GameData::Current().Bonus.GetQuantity(BonusEnums::BonusId::FreeDiamonds);
    const int diamonds = PlayerData::Diamonds;
    Bonus()->EnableBonusManager();
    Find<UIBonusManager>()->WatchAdsForReward();
    EXPECT_EQ(ads->rewardsShown, 1);
    EXPECT_EQ(PlayerData::Diamonds, diamonds + quantity);
    EXPECT_FALSE(Find<UIBonusManager>()->IsOpen());
    EXPECT_FALSE(app->IsDialogEnable);
    // Reads the saved data back, which shows that the grant was stored and not just added in
    // memory.
    PlayerData::Load();
    EXPECT_EQ(PlayerData::Diamonds, diamonds + quantity);
    // The stamp has left its default, so the next car has to wait again. The 0.3 s that follow
    // give the present one time to leave.
    EXPECT_NE(PlayerData::_LastTimeAppearBonusReward, Helper::GetDefaultUTCTimeString());
    Seconds(0.3f);
    EXPECT_FALSE(IsCarOut());
    EXPECT_FALSE(bonusCar->ActiveSelf());
    Bonus()->EnableBonusManager();
    EXPECT_EQ(Bonus()->BonusId(), BonusEnums::BonusId::FreeDiamonds);
}

TEST_F(BonusPopupTest, FirstOpeningDrawsTheKindOnOffer) {
    Bonus()->EnableBonusManager();
    const BonusEnums::BonusId drawn = Bonus()->BonusId();
    EXPECT_NE(drawn, BonusEnums::BonusId::None);
    Bonus()->DisableBonusManager();
    // A draw on each opening could repeat the kind by chance, and five openings in a row make that
    // unlikely to pass unnoticed.
    for (int i = 0; i < 5; ++i) {
        Bonus()->EnableBonusManager();
        EXPECT_EQ(Bonus()->BonusId(), drawn);
        Bonus()->DisableBonusManager();
    }
}

}  // namespace
}  // namespace mm
