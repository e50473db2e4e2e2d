// The diamond shop: the free offer's lock and countdown, the random offer's draw, and what an
// offer does without a completed advert.

#include "../wheel/FeatureFixture.h"
#include "scenes/features/diamonds/DiamondPopup.h"
#include "src/features/diamonds/DiamondItemView.h"
#include "src/features/diamonds/DiamondManager.h"
#include "src/features/diamonds/UIDiamondManager.h"

#include <map>

namespace mm {
namespace {

class DiamondShopTest : public FeatureFixture {
protected:
    // Fetches the manager again after every build, because Reset followed by a new build leaves
    // the earlier pointers stale.
    void Build() {
        FeatureFixture::Build(BuildDiamondShopPopup);
        Shop = DiamondManager::Instance();
        ASSERT_NE(Shop, nullptr);
        View = Shop->View();
    }
    void Open() {
        Shop->EnableHud();
        Seconds(0.4f);
    }
    const UIDiamondManager::Parts& Parts() const { return View->GetParts(); }
    DiamondItemView* FreeRow() const { return Parts()._ItemViewFree; }
    // The random offer is the second entry of the row list; the free offer is reached through its
    // own part.
    DiamondItemView* RandomRow() const { return Parts()._ItemViews[1]; }
    static Button* Watch(DiamondItemView* row) { return FindNamed(row->GetGameObject(), "Watch"); }
    bool IsCountdownShown() const { return Parts()._TextNextTimeViewFree->GetGameObject()->ActiveSelf(); }

    DiamondManager* Shop = nullptr;
    UIDiamondManager* View = nullptr;
};

TEST_F(DiamondShopTest, TheFreeOfferLocksForTwoMinutesAfterItsAdvert) {
    PlayerData::Diamonds = 0;
    Build();
    Open();
    EXPECT_EQ(Parts()._LabelDiamondShop->GetText(), "Diamonds");
    EXPECT_FALSE(FreeRow()->IsLocked);
    EXPECT_FALSE(IsCountdownShown());
    EXPECT_EQ(FreeRow()->GetParts()._TextValue->GetText(), std::to_string(FreeRow()->Data().Value));

    Tap(Watch(FreeRow()));
    // The free row pays exactly the value it displays, starting from 0 diamonds.
    EXPECT_EQ(PlayerData::Diamonds, FreeRow()->Data().Value);
    EXPECT_EQ(PlayerData::_LastTimeWatchAdsForFreeDiamonds, Helper::GetUtcTimeString());
    EXPECT_TRUE(FreeRow()->IsLocked);
    EXPECT_TRUE(FreeRow()->GetParts()._TransformLock->GetGameObject()->ActiveSelf());
    Tap(Watch(FreeRow()));  // locked: no second advert
    // Still one advert after two taps: the locked row ignored the second.
    EXPECT_EQ(Ads->rewardsShown, 1);
    Shop->DisableHud();

    // Reopened later: the lock follows the stored clock; the countdown only ticks while open.
    struct Moment {
        int secondsAfter;
        bool isLocked;
        const char* countdown;
    };
    // The lock lasts 120 seconds from the stored time. At 90 seconds 120 - 90 = 30 remain, at 119
    // one remains, and at exactly 120 the row is open again with the countdown at zero and hidden.
    const Moment moments[] = {{90, true, "00:00:30"}, {119, true, "00:00:01"}, {120, false, "00:00:00"}};
    for (const Moment& k : moments) {
        SCOPED_TRACE(k.secondsAfter);
        PlayerData::_LastTimeWatchAdsForFreeDiamonds = SecondsAgo(k.secondsAfter);
        Shop->EnableHud();  // read before the one-second routine's next tick
        EXPECT_EQ(FreeRow()->IsLocked, k.isLocked);
        EXPECT_EQ(IsCountdownShown(), k.isLocked);
        EXPECT_EQ(Parts()._TextNextTimeViewFree->GetText(), k.countdown);
        Shop->DisableHud();
    }

    // Left open, the countdown runs out and unlocks the row.
    PlayerData::_LastTimeWatchAdsForFreeDiamonds = SecondsAgo(100);
    // The stored start is 100 seconds old, so 20 seconds of the lock remain when the popup opens.
    Open();
    // Runs 22 seconds, two more than remain, which leaves the one-second routine room for its last
    // tick.
    Live(22);
    EXPECT_FALSE(FreeRow()->IsLocked);
    EXPECT_FALSE(IsCountdownShown());
}

TEST_F(DiamondShopTest, TheRandomOfferMostlyGivesFewDiamonds) {
    std::map<int, int> chances;
    // Feeds every number from 1 to 99 in once, so the counts are exact chances out of 99 and no
    // random draw is involved.
    for (int r = 1; r <= 99; ++r) ++chances[DiamondManager::RandomDiamonds(r)];
    int few = 0;
    for (const auto& [diamonds, count] : chances) {
        SCOPED_TRACE(diamonds);
        // The amounts come in three bands: 1 to 5, 10 to 14, and 23 or 24.
        const bool isPossible = (diamonds >= 1 && diamonds <= 5) || (diamonds >= 10 && diamonds <= 14) ||
                                diamonds == 23 || diamonds == 24;
        EXPECT_TRUE(isPossible);
        if (diamonds <= 5) few += count;
    }
    // 79 of the 99 numbers give at most 5 diamonds and 2 give 23 or 24, which leaves 99 - 79 - 2 =
    // 18 for the middle band.
    EXPECT_EQ(few, 79);
    EXPECT_EQ(chances[23] + chances[24], 2);
}

TEST_F(DiamondShopTest, OffersWithoutACompletedAdvertGrantNothing) {
    struct Case {
        const char* name;
        bool isRandomRow;
        bool isAdReady;
        bool isClosedEarly;
        // Only the random offer without a ready advert shows the message; the free offer stays
        // silent, and so does an advert closed early.
        bool isNoAdsMessage;
    };
    const Case cases[] = {
        {"random offer, no advert: the message", true, false, false, true},
        {"random offer, advert closed early", true, true, true, false},
        {"free offer, no advert", false, false, false, false},
        {"free offer, advert closed early", false, true, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Reset();
        PlayerPrefs::DeleteAll();
        PlayerData::Load();
        // A balance other than 0 would reveal a reset as well as a grant.
        PlayerData::Diamonds = 7;
        Build();
        // The advert's outcome has to be set before the tap that asks for it.
        Ads->isRewardReady = k.isAdReady;
        Ads->isClosedEarly = k.isClosedEarly;
        Open();
        Tap(Watch(k.isRandomRow ? RandomRow() : FreeRow()));
        Seconds(1);
        EXPECT_EQ(PlayerData::Diamonds, 7);
        // The default time means the free clock never started, so an advert that was not completed
        // must not lock the free row either.
        EXPECT_EQ(PlayerData::_LastTimeWatchAdsForFreeDiamonds, Helper::GetDefaultUTCTimeString());
        EXPECT_FALSE(FreeRow()->IsLocked);
        // Comparing with the flag checks both ways: the message has to appear in the one case and
        // be absent in the others.
        EXPECT_EQ(MessageManager::Instance()->MessageText() == "No more ads", k.isNoAdsMessage);
    }
}

TEST_F(DiamondShopTest, TheRandomOfferGrantsADrawnAmountAndRestartsTheFreeClock) {
    PlayerData::Diamonds = 0;
    Build();
    Open();
    Tap(Watch(RandomRow()));
    // The amount is drawn at random, so it is kept here and checked against the possible bands
    // rather than one value.
    const int got = PlayerData::Diamonds;
    // The row names the spread it pays from, not its largest amount.
    EXPECT_EQ(RandomRow()->GetParts()._TextValue->GetText(), "1\u201324");
    EXPECT_EQ(FreeRow()->GetParts()._TextValue->GetText(), "3");
    EXPECT_TRUE((got >= 1 && got <= 5) || (got >= 10 && got <= 14) || got == 23 || got == 24) << got;
    // An advert watched for the random offer also locks the free row, while the random row itself
    // stays available.
    EXPECT_TRUE(FreeRow()->IsLocked);
    EXPECT_FALSE(RandomRow()->IsLocked);
    // Reloading shows that the drawn amount reached the store and not just memory.
    PlayerData::Load();
    EXPECT_EQ(PlayerData::Diamonds, got);
}

}  // namespace
}  // namespace mm
