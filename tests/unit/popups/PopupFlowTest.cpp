// The new-car, merge-reward and super-merge popups, and the one-open-popup rule between all of
// them.

#include "tests/unit/popups/PopupFixture.h"

#include "src/ads/AdPolicy.h"
#include "src/settings/StringExtensions.h"
#include "src/shell/Helper.h"

namespace mm {
namespace {

class PopupFlowTest : public PopupFixture {};

TEST_F(PopupFlowTest, NewCarLevelFillsAndOpensTheUnlockPopup) {
    const GameData& data = GameData::Current();
    // A low level, one in between and the highest in the table, where a lookup past the end would
    // show.
    for (int level : {2, 9, data.ItemNodes.GetMaxLevel()}) {
        SCOPED_TRACE(level);
        UnlockManager* unlock = UnlockManager::Instance();
        // The level has to be set first: it fills the view that EnableHud then opens.
        unlock->UnlockItemLevel(level);
        unlock->EnableHud();
        auto* view = Find<UIUnlockManager>();
        EXPECT_TRUE(view->IsOpen());
        EXPECT_EQ(app->OpenDialog(), unlock);
        EXPECT_EQ(view->NameText(), data.ItemNodes.GetDataItemWithLevel(level)->Name);
        EXPECT_FLOAT_EQ(view->SpeedFill(), data.ShopDetail.GetSpeed(level));
        EXPECT_FLOAT_EQ(view->EarningFill(), data.ShopDetail.GetEarning(level));
        EXPECT_EQ(PlayerPrefs::GetInt(UnlockManager::AmmountCarStr), level);
        unlock->DisableHud();
        EXPECT_FALSE(view->IsOpen());
        EXPECT_FALSE(app->IsDialogEnable);
    }
}

// Level 4 is too low for a tip, while 5, 6 and 8 give one even without a rating. At level 9 the
// stored rating decides: with 0 there is no tip, with 1 there is, and the same holds at 12.
TEST_F(PopupFlowTest, ClosingTheUnlockPopupOffersARestTipFromLevelFiveButNotBeforeTheRating) {
    struct Case {
        int level;
        int rateMyGame;
        bool isRestTip;
    } cases[] = {{4, 0, false}, {5, 0, true}, {6, 0, true}, {8, 0, true},
                 {9, 0, false}, {9, 1, true}, {12, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " rated " << c.rateMyGame);
        PlayerPrefs::SetInt(AdsManager::RateMyGameKey, c.rateMyGame);
        UnlockManager* unlock = UnlockManager::Instance();
        unlock->UnlockItemLevel(c.level);
        unlock->EnableHud();
        unlock->DisableHud();
        EXPECT_EQ(message->IsEnableMessage(), c.isRestTip);
        if (c.isRestTip) EXPECT_EQ(message->MessageText(), StringExtensions::Localize(AdPolicy::TextRestTip));
        // A message closes after about three seconds, so four are enough to start the next case
        // with an empty box.
        Seconds(4);
        EXPECT_FALSE(message->IsEnableMessage());
    }
}

TEST_F(PopupFlowTest, MergeRewardPaysOnePaymentPerPopup) {
    struct Case {
        const char* name;
        // This amount is paid by UpdateValueReward itself, and closing must then add nothing: 100
        // becomes 9100, not 10600.
        double multiplied;  // paid by the advertisement or diamonds before closing; 0: none
        int closes;
        double paid;
    } cases[] = {
        {"closed", 0, 1, 1500},
        {"closed twice", 0, 2, 1500},
        {"multiplied then closed", 9000, 1, 9000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The balance is shared by the cases, so each one starts again from 100.
        PlayerData::Coins = 100;
        PlayerData::CoinUnit = 0;
        MergeRewardManager* reward = MergeRewardManager::Instance();
        reward->MergeReward(1500, 0);
        auto* view = Find<UIMergeRewardManager>();
        ASSERT_TRUE(view->IsOpen());
        // 1500 in unit 0 is the same amount as 1.5 in unit 1, and the popup shows the shorter
        // form.
        EXPECT_EQ(view->CoinsText(), "+" + app->AppendFromUnit(1.5, 1, true));
        if (c.multiplied > 0) reward->UpdateValueReward(c.multiplied, 0);
        for (int i = 0; i < c.closes; ++i) reward->DisableHud();
        EXPECT_FALSE(view->IsOpen());
        PlayerData::Load();  // what was saved
        double coins = PlayerData::Coins;
        int unit = PlayerData::CoinUnit;
        // The saved pair may be in a different unit from the expected one, such as 1.6 in unit 1
        // against 1600 in unit 0. Both go through FixNumber before the units and numbers are
        // compared.
        Helper::FixNumber(coins, unit);
        double expected = 100 + c.paid;
        int expectedUnit = 0;
        Helper::FixNumber(expected, expectedUnit);
        EXPECT_EQ(unit, expectedUnit);
        EXPECT_NEAR(coins, expected, 1e-9);
    }
}

TEST_F(PopupFlowTest, MergeRewardClosedBeforeItEverOpenedPaysNothing) {
    PlayerData::Coins = 100;
    // No reward was set before this close, so there is nothing to pay and the balance stays at
    // 100.
    MergeRewardManager::Instance()->DisableHud();
    EXPECT_EQ(PlayerData::Coins, 100);
}

TEST_F(PopupFlowTest, SuperMergeShowsBothCarsOfTheLevelAndClosesWithoutRegisteringAnother) {
    // Setting the level also opens this popup, so no call to EnableHud is needed.
    SuperMergeManager::Instance()->MergeItemLevel(7);
    auto* view = Find<UISuperMergeManager>();
    EXPECT_TRUE(view->IsOpen());
    EXPECT_EQ(view->CarPicture(), GameData::Current().DisplayItemImage.GetSpriteWithLevel(7));
    SuperMergeManager::Instance()->DisableHud();
    EXPECT_FALSE(view->IsOpen());
    EXPECT_FALSE(app->IsDialogEnable);
}

// Each popup as the popup protocol opens it, and whether its view is open.
struct Popup {
    const char* name;
    std::function<void()> open;
    std::function<bool()> isOpen;
};

// Managers and views are looked up when a function runs, not when the list is made, so an entry
// holds no pointer into the scene.
std::vector<Popup> Popups() {
    return {
        {"bonus", [] { BonusManager::Instance()->EnableBonusManager(); },
         [] { return World::FindObjectOfType<UIBonusManager>()->IsOpen(); }},
        {"unlock", [] { UnlockManager::Instance()->EnableHud(); },
         [] { return World::FindObjectOfType<UIUnlockManager>()->IsOpen(); }},
        {"super merge", [] { SuperMergeManager::Instance()->EnableHud(); },
         [] { return World::FindObjectOfType<UISuperMergeManager>()->IsOpen(); }},
        {"merge reward", [] { MergeRewardManager::Instance()->EnableHud(); },
         [] { return World::FindObjectOfType<UIMergeRewardManager>()->IsOpen(); }},
    };
}

TEST_F(PopupFlowTest, OpeningOnePopupClosesTheOneBefore) {
    for (const Popup& first : Popups()) {
        for (const Popup& second : Popups()) {
            // A popup cannot replace itself, which leaves 4 x 3 = 12 ordered pairs.
            if (first.name == second.name) continue;
            SCOPED_TRACE(testing::Message() << first.name << " then " << second.name);
            first.open();
            ASSERT_TRUE(first.isOpen());
            second.open();
            EXPECT_FALSE(first.isOpen());
            EXPECT_TRUE(second.isOpen());
            EXPECT_TRUE(app->IsDialogEnable);
            // Closing through the registered dialog also shows that the second popup has taken the
            // first one's place there.
            app->OpenDialog()->DisableHud();
            EXPECT_FALSE(second.isOpen());
            Seconds(4);  // lets a rest tip run out
        }
    }
}

}  // namespace
}  // namespace mm
