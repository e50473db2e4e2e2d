// Buying cars: what a purchase costs and changes, what is refused, and what each row shows for
// the player's progress.

#include "ShopFixture.h"

#include <cmath>

namespace mm {
namespace {

class ShopBuyTest : public ShopFixture {};

// Turns a value and its unit into plain coins, each unit being a factor of 1000: 851 with unit 4
// is 851e12. Tests compare through it because the same sum can be held in different units.
double Amount(double value, int unit) {
    return value * std::pow(1000.0, unit);
}

TEST_F(ShopBuyTest, CoinPurchaseChargesStoresTheCountAndRaisesThePrice) {
    PlayerData::Coins = 1000;
    Build();
    Open();
    UIItemView* pebble = ItemRowOfLevel(1);  // 200 coins, x1.1 per purchase
    ASSERT_NE(pebble, nullptr);
    EXPECT_EQ(pebble->GetParts().Price->GetText(), "200");
    LogCapture log;

    Tap(pebble->GetParts().BuyButton);
    EXPECT_DOUBLE_EQ(Amount(PlayerData::Coins, PlayerData::CoinUnit), 800);
    EXPECT_EQ(pebble->NumberTimeBuy(), 1);
    // Compared with a tolerance because the float 1.1 is not exact, unlike the first charge of
    // 1000 - 200.
    EXPECT_NEAR(Amount(pebble->Prices(), pebble->PriceUnit()), 220, 1e-3);
    EXPECT_EQ(pebble->GetParts().Price->GetText(), "220");
    EXPECT_EQ(PlayerPrefs::GetInt("ShopBuyTimeItem-1"), 1);
    // The total reads 2 after one purchase while the level's own count reads 1, so the two keys
    // are not interchangeable.
    EXPECT_EQ(PlayerPrefs::GetInt("ShopTotalBuyTimeSaved"), 2);
    EXPECT_TRUE(log.Contains("[Shop Manager] Bought car level 1"));

    Tap(pebble->GetParts().BuyButton);
    EXPECT_NEAR(Amount(PlayerData::Coins, PlayerData::CoinUnit), 580, 1e-3);
    EXPECT_EQ(PlayerPrefs::GetInt("ShopBuyTimeItem-1"), 2);
    // Two more (242 and 266.2) leave 71.8, short of 292.82: the row greys out, and so does the
    // dearer second level.
    Tap(pebble->GetParts().BuyButton);
    Tap(pebble->GetParts().BuyButton);
    // This fifth tap finds too little money and buys nothing, so the count below stays at 4.
    Tap(pebble->GetParts().BuyButton);
    EXPECT_NEAR(Amount(PlayerData::Coins, PlayerData::CoinUnit), 71.8, 1e-3);
    EXPECT_EQ(pebble->NumberTimeBuy(), 4);
    EXPECT_FALSE(pebble->GetParts().BuyButton->IsInteractable());
    EXPECT_FALSE(ItemRowOfLevel(2)->GetParts().BuyButton->IsInteractable());

    // The count survives a restart: a new shop prices the level from the stored count.
    PlayerData::Load();
    // The old rows are gone before the new shop is built, so the count of 4 has to come from
    // stored data; 200 x 1.1^4 gives back the 292.82 at which the old row stood.
    Runtime::Shutdown();
    Build();
    Open();
    EXPECT_NEAR(Amount(ItemRowOfLevel(1)->Prices(), ItemRowOfLevel(1)->PriceUnit()), 200 * std::pow(1.1, 4),
                1e-2);
}

TEST_F(ShopBuyTest, ShortOfMoneyNothingChanges) {
    struct Case {
        const char* name;
        // Decides the currency of the row: with level 1 unlocked, level 1 sells for coins, and
        // with level 5 unlocked, level 2 sells for diamonds. In the diamond case the 1e6 coins
        // show that coins cannot stand in for missing diamonds.
        int lastLevelUnlocked;
        int level;
        double coins;
        int diamonds;
    };
    // With level 5 unlocked the window of diamond prices is levels 2 and 3 (5 and 6 diamonds).
    const Case cases[] = {
        {"coins one short", 1, 1, 199, 100},
        {"no coins at all", 1, 1, 0, 0},
        {"diamonds one short", 5, 2, 1e6, 4},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Reset();
        PlayerPrefs::DeleteAll();
        // Loading comes after the stored values are deleted and before the case's own are set, as
        // it would otherwise bring back old progress or overwrite the new.
        PlayerData::Load();
        PlayerData::LastLevelUnlocked = k.lastLevelUnlocked;
        PlayerData::Coins = k.coins;
        PlayerData::Diamonds = k.diamonds;
        Build();
        Open();
        UIItemView* row = ItemRowOfLevel(k.level);
        ASSERT_NE(row, nullptr);
        const double price = row->Prices();
        EXPECT_FALSE(row->GetParts().BuyButton->IsInteractable());

        // The tap tests the greyed button, and the direct call tests the row's own check of the
        // money, so a purchase is refused even if the button state is out of date.
        Tap(row->GetParts().BuyButton);
        row->TouchDown();  // even past the greyed button
        EXPECT_EQ(PlayerData::Coins, k.coins);
        EXPECT_EQ(PlayerData::Diamonds, k.diamonds);
        EXPECT_EQ(row->NumberTimeBuy(), 0);
        EXPECT_EQ(row->Prices(), price);
        // A refused purchase must not write the key at all, not even with an unchanged total.
        EXPECT_FALSE(PlayerPrefs::HasKey("ShopTotalBuyTimeSaved"));
    }
}

TEST_F(ShopBuyTest, DiamondPurchaseLeavesTheCoinPriceAlone) {
    PlayerData::LastLevelUnlocked = 5;  // BuyFromLevel 1: levels 2 and 3 for diamonds
    PlayerData::Diamonds = 20;
    Build();
    Open();
    UIItemView* puddle = ItemRowOfLevel(2);
    ASSERT_EQ(puddle->CurrencyId(), CurrencyEnums::CurrencyId::Diamonds);
    Tap(puddle->GetParts().BuyButton);
    EXPECT_EQ(PlayerData::Diamonds, 15);
    // The default of -1 tells a missing key from a stored balance.
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerDiamonds", -1), 15);
    // The coin price grows with this stored count, so a purchase for diamonds leaves it at 0 and
    // the level costs no more coins later.
    EXPECT_EQ(PlayerData::GetNumberBuyItemProfitCoefficient(2), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("ShopBuyTimeItem-2"));
}

TEST_F(ShopBuyTest, AdvertRowsAreGrantedOnlyByACompletedAdvert) {
    struct Case {
        const char* name;
        bool isRewardReady;
        int granted;
        int refreshes;
    };
    const Case cases[] = {{"advert ready", true, 1, 0}, {"none loaded: only a reload", false, 0, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Reset();
        Build();
        // The fake replaces real adverts: it says whether one is ready and counts the requests to
        // load another.
        FakeAds* ads = AddAds(nullptr, "Ads");
        ads->isRewardReady = k.isRewardReady;
        UIItemView* row = View->GetParts().ItemViews[0];
        row->Init(1, "Pebble", 0.5f, 0.5f, CurrencyEnums::CurrencyId::Ads);
        row->SetPrices(0, 0, 1.1f, 0);
        row->UpdateUI(true, true);
        // The button stays usable even with no advert loaded, because pressing it is what asks for
        // a reload.
        EXPECT_TRUE(row->GetParts().BuyButton->IsInteractable());
        LogCapture log;
        row->TouchDown();
        EXPECT_EQ(log.Count("[Shop Manager] Bought car level 1"), k.granted);
        EXPECT_EQ(ads->rewardRefreshes, k.refreshes);
        // A car granted for an advert is not counted as bought, so it does not push up later
        // prices.
        EXPECT_EQ(row->NumberTimeBuy(), 0);
    }
}

TEST_F(ShopBuyTest, PriceGrowsByTheCoefficientPerStoredPurchase) {
    struct Case {
        const char* name;
        double base;
        int unit;
        // Zero means no growth, not a factor of zero: the price of 12 is still 12 after three
        // purchases.
        float coefficient;
        // Taken off the base before the growth: 100 less ten percent is 90, and 90 x 1.2^7 is
        // about 322.5.
        float discount;
        int bought;
        double expected;  // coins
    };
    const Case cases[] = {
        {"never bought", 100, 0, 1.2f, 0, 0, 100},
        {"five at once", 100, 0, 1.2f, 0, 5, 100 * std::pow(1.2, 5)},
        {"seven: five then two", 100, 0, 1.2f, 0, 7, 100 * std::pow(1.2, 7)},
        {"ten percent off", 100, 0, 1.2f, 0.1f, 7, 90 * std::pow(1.2, 7)},
        {"large amounts keep their unit", 851, 4, 1.1f, 0, 40, 851e12 * std::pow(1.1, 40)},
        {"no coefficient: a fixed diamond price", 12, 0, 0, 0, 3, 12},
    };
    Build();
    UIItemView* row = View->GetParts().ItemViews[0];
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The count is stored before the row is set up, since the row works out its price from it.
        PlayerData::SaveItemProfitCoefficient(1, k.bought);
        row->Init(1, "Pebble", 0.5f, 0.5f, CurrencyEnums::CurrencyId::Cash);
        row->SetPrices(k.base, k.unit, k.coefficient, k.discount);
        // The check is on the ratio because expected prices run from 12 to about 3.9e16, too wide
        // a range for one absolute tolerance.
        EXPECT_NEAR(Amount(row->Prices(), row->PriceUnit()) / k.expected, 1, 1e-6);
        // A price that outgrows its unit moves to the next: 851 x 1.1^40 is about 38,516 in unit
        // 4, which becomes about 38.5 in unit 5.
        EXPECT_LE(row->Prices(), 1000);
    }
}

TEST_F(ShopBuyTest, DiscountBannerShowsTwoDigitPercent) {
    struct Case {
        float discount;
        bool isShown;
        const char* text;
    };
    const Case cases[] = {{0, false, ""}, {0.1f, true, "10%"}, {0.05f, true, "05%"}};
    PlayerData::Coins = 1e6;
    Build();
    UIItemView* row = View->GetParts().ItemViews[0];
    for (const Case& k : cases) {
        SCOPED_TRACE(k.discount);
        row->Init(1, "Pebble", 0.5f, 0.5f, CurrencyEnums::CurrencyId::Cash);
        row->SetPrices(200, 0, 1.1f, k.discount);
        // The banner is checked after this refresh, which follows the new prices. A single digit
        // is padded, so 0.05 shows as 05%.
        row->UpdateUI(true, true);
        EXPECT_EQ(row->GetParts().DiscountBanner->ActiveSelf(), k.isShown);
        if (k.isShown) EXPECT_EQ(row->GetParts().DiscountText->GetText(), k.text);
    }
}

TEST_F(ShopBuyTest, RowsFollowThePlayersProgress) {
    // Level 12 unlocked, its BuyFromLevel is 8: levels 9 and 10 for diamonds, 11 and 12 shown but
    // not for sale, 13 and above dark silhouettes.
    PlayerData::LastLevelUnlocked = 12;
    PlayerData::Coins = 1;
    // One coin in unit 5 is 1e15 coins, so a greyed button here is due to progress and not to a
    // lack of money.
    PlayerData::CoinUnit = 5;
    PlayerData::Diamonds = 1000;
    Build();
    Open();
    // The diamond window starts one above the BuyFromLevel of 8 and spans two levels, which puts
    // the first locked level with visible details at 11.
    EXPECT_EQ(View->MinLevelDiamonds(), 9);
    EXPECT_EQ(View->MinLevelSeeDetails(), 11);
    ScrollItemsTo(9);

    struct Case {
        int level;
        const char* name;
        const char* price;
        const char* icon;
        bool isInteractable;
        bool isSilhouette;
    };
    const Case cases[] = {
        {9, "Wagon", "9", "icon_diamond", true, false},
        {10, "Off-Roader", "10", "icon_diamond", true, false},
        {11, "Taxi", "????", "icon_lock", false, false},
        {12, "Sedan", "????", "icon_lock", false, false},
        {13, "????", "????", "icon_lock", false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.level);
        UIItemView* row = ItemRowOfLevel(k.level);
        ASSERT_NE(row, nullptr);
        const UIItemView::Parts& parts = row->GetParts();
        EXPECT_EQ(parts.Name->GetText(), k.name);
        EXPECT_EQ(parts.Price->GetText(), k.price);
        EXPECT_EQ(parts.BuyIcon->PictureKey(), k.icon);
        EXPECT_EQ(parts.BuyButton->IsInteractable(), k.isInteractable);
        EXPECT_EQ(parts.Picture->IsSilhouette(), k.isSilhouette);
        // The speed bar is empty for silhouettes and only for them, so an unknown car does not
        // give away its speed; its caption stays in place.
        EXPECT_EQ(parts.SpeedBar->FillAmount() == 0, k.isSilhouette);
        EXPECT_EQ(parts.SpeedCaption->GetText(), "Speed");
    }
}

}  // namespace
}  // namespace mm
