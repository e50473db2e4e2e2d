// Offline earnings: how much of the time away is paid, when nothing is paid, doubling through an
// advertisement, and that every showing pays exactly once.

#include "tests/unit/speedup/FeatureFixture.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "scenes/features/hud/HudScene.h"
#include "src/board/GameActionManager.h"
#include "src/data/OfflineData.h"
#include "src/features/offline/OfflineManager.h"
#include "src/features/offline/UIOfflineManager.h"
#include "src/shell/Helper.h"

#include <chrono>
#include <cmath>

namespace mm {
namespace {

using std::chrono::seconds;

// Amounts compared in base coins.
double Coins(double value, int unit) {
    // Each unit is a factor of 1000, so 2.5 in unit 1 is 2500 base coins.
    return value * std::pow(1000.0, unit);
}

class OfflineTest : public FeatureFixture {
protected:
    // Tests with several cases call this again for each case, so it fetches the manager and the
    // view anew and empties the balance.
    void SetUp() override {
        FeatureFixture::SetUp();
        BuildOfflinePopup(canvas->GetTransform());
        Frames(1);
        offline = OfflineManager::Instance();
        view = offline->GetGameObject()->GetComponent<UIOfflineManager>();
        PlayerData::Coins = 0;
        PlayerData::CoinUnit = 0;
    }
    // Moves only the stamp in memory, not the stored one. A negative span puts the stamp in the
    // future, as if the clock had been set back.
    void Away(seconds away) {
        PlayerData::_LastTimeOnline = Helper::UtcNowToString(Helper::GetUtcTime() + (-away));
    }
    double PaidCoins() const { return Coins(PlayerData::Coins, PlayerData::CoinUnit); }
    // Negative when the stamp lies in the future, so an upper limit on the result also accepts a
    // stamp ahead of the clock.
    double SecondsSinceLastOnline() const {
        const DateTime last = Helper::ParseTime(PlayerData::_LastTimeOnline);
        return std::chrono::duration<double>(Helper::GetUtcTime() - last).count();
    }

    // Rows 0-1 h 50 %, 1-2 h 40 %, 2-24 h 30 %.
    OfflineData table{{{0, 1, 50}, {1, 2, 40}, {2, 24, 30}}};
    // Its only row runs from hour 0 to hour 0, so no time away is counted.
    OfflineData closedTable{{{0, 0, 50}}};
    OfflineManager* offline = nullptr;
    UIOfflineManager* view = nullptr;
};

TEST_F(OfflineTest, PaysForTheCountedTimeAtTheShareOfItsWholeHours) {
    // Hour 1 lies on the edge of the first two rows and takes the first, 50 %. So 90 minutes pay
    // 10 x 5400 x 0.5 = 27000, and 10 hours pay for two hours only, 10 x 3600 x (0.5 + 0.5) =
    // 36000. Half a coin per second opens no popup even after an hour.
    struct Case {
        const char* name;
        seconds away;
        bool isClosedTable;
        double profitPerSec;
        int profitUnit;
        double paid;  // base coins; 0 = no popup
    } cases[] = {
        {"10 hours: two hours, each at its own share", seconds(36000), false, 10, 0, 10 * 3600 * (0.5 + 0.5)},
        {"30 minutes: at the share of hour 0", seconds(1800), false, 10, 0, 10 * 1800 * 0.5},
        {"90 minutes: hour 1 at its share, from the first row", seconds(5400), false, 10, 0, 10 * 5400 * 0.5},
        {"in thousands", seconds(1800), false, 2.5, 1, 2500.0 * 1800 * 0.5},
        {"table allows no time", seconds(3599), true, 10, 0, 0},
        {"half a coin per second", seconds(3600), false, 0.5, 0, 0},
        {"clock set back", seconds(-600), false, 10, 0, 0},
        {"a quick restart", seconds(23), false, 10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        offline->SetOfflineData(c.isClosedTable ? &closedTable : &table);
        Away(c.away);
        offline->EnableOfflineProfit(c.profitPerSec, c.profitUnit);
        // The popup opens exactly when there is something to pay.
        EXPECT_EQ(view->IsOpen(), c.paid > 0);
        if (c.paid == 0) {
            // The measurement restarts from now, or stays at a later moment when the clock went back.
            EXPECT_LT(SecondsSinceLastOnline(), 2);
            EXPECT_EQ(PaidCoins(), 0);
            continue;
        }
        EXPECT_EQ(app->OpenDialog(), offline);
        // The stored time keeps whole seconds: up to one second more is counted.
        const double oneSecond = Coins(c.profitPerSec, c.profitUnit);
        const double shown = Coins(offline->RevenueOffline(), offline->RevenueUnit());
        EXPECT_NEAR(shown, c.paid, oneSecond);
        EXPECT_FALSE(view->RevenueText().empty());
        EXPECT_TRUE(view->IsWatchAds());
        // Closing is what pays: the balance must match the amount shown, up to rounding. The stamp
        // also moves to now, so the same span is not measured again.
        offline->DisableOfflineManager();
        EXPECT_NEAR(PaidCoins(), shown, shown * 1e-9);
        EXPECT_LT(SecondsSinceLastOnline(), 2);
    }
}

// Shown, never collected, the app killed: the next start offers the same amount, paid once.
TEST_F(OfflineTest, AnUncollectedOfferWaitsInTheStoreUntilItIsCollected) {
    offline->SetOfflineData(&table);
    Away(seconds(1800));
    offline->EnableOfflineProfit(10, 0);
    const double shown = Coins(offline->RevenueOffline(), offline->RevenueUnit());
    // 10 x 1800 x 0.5 = 9000, with one second of income as tolerance.
    ASSERT_NEAR(shown, 9000, 10);
    EXPECT_TRUE(PlayerPrefs::HasKey("PlayerOfflineRevenue"));

    // The restart after the kill: a new scene on what the store held.
    const std::string revenue = PlayerPrefs::GetString("PlayerOfflineRevenue");
    const int unit = PlayerPrefs::GetInt("PlayerOfflineRevenueUnit");
    const std::string stamp = PlayerPrefs::GetString("PlayerTimeOnline");
    // The three values are copied out before the new scene is set up and written back before Load
    // reads them, so the result does not depend on what SetUp does to the store.
    SetUp();
    PlayerPrefs::SetString("PlayerOfflineRevenue", revenue);
    PlayerPrefs::SetInt("PlayerOfflineRevenueUnit", unit);
    PlayerPrefs::SetString("PlayerTimeOnline", stamp);
    PlayerData::Load();
    offline->SetOfflineData(&table);
    offline->EnableOfflineProfit(10, 0);  // the span is paid already: only the stored offer
    ASSERT_TRUE(view->IsOpen());
    EXPECT_NEAR(Coins(offline->RevenueOffline(), offline->RevenueUnit()), shown, 1e-9);
    offline->DisableOfflineManager();
    EXPECT_NEAR(PaidCoins(), shown, 1e-9);
    // Both keys have to go once the offer is collected, or the next start would offer it again.
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerOfflineRevenue"));
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerOfflineRevenueUnit"));
}

// The stamp follows the clock while the scene runs (a crash or a quit pays no time played), stands
// still while the app is in the background, and is written when the scene goes.
TEST_F(OfflineTest, TheStampStaysCurrentWhileTheMergeSceneRuns) {
    offline->SetOfflineData(&table);
    offline->EnableOfflineProfit(10, 0);
    // The stamp is pushed ten minutes back, and the running scene must bring it up to date within
    // 1.5 seconds.
    Away(seconds(600));
    Seconds(1.5f);
    EXPECT_LT(SecondsSinceLastOnline(), 2);

    // Frames still run during the pause, so the test shows that the pause itself stops the stamp.
    Application::SetPaused(true);
    Away(seconds(600));
    Seconds(3);
    EXPECT_GT(SecondsSinceLastOnline(), 590) << "the background is time away";
    Application::SetPaused(false);

    Away(seconds(600));
    GameObject::Destroy(offline->GetGameObject());
    // The frame lets the destroyed object write its last stamp. That stamp must be in the
    // preference store too, because the next start reads it from there.
    Frames(1);
    EXPECT_LT(SecondsSinceLastOnline(), 2);
    EXPECT_EQ(PlayerPrefs::GetString("PlayerTimeOnline"), PlayerData::_LastTimeOnline);
}

// The clock an hour ahead pays that hour once; moved back and forward again it pays nothing more
// until real time passes the latest moment already paid.
TEST_F(OfflineTest, ClockJumpsPayNoSpanTwice) {
    offline->SetOfflineData(&table);
    offline->EnableOfflineProfit(10, 0);  // the start: nothing yet
    // An hour ahead of the start pays 10 x 3600 x 0.5 = 18000, and the latest paid moment is now
    // 3600 seconds after the start.
    Clock::Advance(std::chrono::hours(1));
    offline->EnableOfflineProfit(10, 0);
    offline->DisableOfflineManager();
    const double paid = PaidCoins();
    EXPECT_NEAR(paid, 10 * 3600 * 0.5, 10);
    // Counted from the start, the steps land at 0, 30 and 3630 seconds. The first two lie before
    // the paid moment of 3600; the third is 30 seconds past it, still too short a span to open the
    // popup.
    for (const auto step :
         {std::chrono::seconds(-3600), std::chrono::seconds(30), std::chrono::seconds(3600)}) {
        Clock::Advance(step);
        offline->EnableOfflineProfit(10, 0);
        EXPECT_FALSE(view->IsOpen()) << step.count();
    }
    EXPECT_EQ(PaidCoins(), paid);
    Clock::Advance(std::chrono::seconds(1800));  // half an hour beyond the hour paid
    offline->EnableOfflineProfit(10, 0);
    // Only the 1800 seconds since the last check count, which gives 9000. Carrying over the 30
    // seconds before it would give 9150, outside the tolerance.
    EXPECT_NEAR(Coins(offline->RevenueOffline(), offline->RevenueUnit()), 10 * 1800 * 0.5, 10);
}

TEST_F(OfflineTest, ACompletedAdvertisementDoublesClosesAndPaysOnce) {
    offline->SetOfflineData(&table);
    AddAds();
    EventLog* refresh = Listen(ActionEnums::ActionID::RefreshUICoins);
    Away(seconds(1800));
    offline->EnableOfflineProfit(600, 0);  // 600 x 1800 x 0.5 = 540 000
    // Kept so that the doubled text can be told from the single one after the popup has closed.
    const std::string single = view->RevenueText();
    const double first = Coins(offline->RevenueOffline(), offline->RevenueUnit());
    EXPECT_NEAR(first, 540000, 600);
    // The advert completes within this call, so no frame is needed before the popup is closed and
    // 2 x 540 000 = 1 080 000 is paid.
    view->WatchAdsForX2();
    EXPECT_FALSE(view->IsOpen());
    EXPECT_NEAR(PaidCoins(), 2 * first, first * 1e-9);
    EXPECT_NE(view->RevenueText(), single);
    EXPECT_FALSE(view->IsWatchAds());
    ASSERT_NE(view->GroupWatchAds(), nullptr);
    EXPECT_FLOAT_EQ(view->GroupWatchAds()->Alpha(), UIOfflineManager::kUsedAlpha);
    EXPECT_EQ(refresh->posted.size(), 1u);
    // Nothing more: not the button, not a late reward, not another close.
    view->WatchAdsForX2();
    // Calls the reward handler directly, as an advert that reports after the close would.
    offline->OnWatchAdsCompleted();
    offline->DisableOfflineManager();
    EXPECT_NEAR(PaidCoins(), 2 * first, first * 1e-9);
    EXPECT_EQ(refresh->posted.size(), 1u);
}

TEST_F(OfflineTest, AFailedAdvertisementLeavesTheSingleAmountOnOffer) {
    struct Case {
        const char* name;
        // An advert closed early and a missing ad controller must end the same way: popup open,
        // button still usable, nothing paid yet.
        bool hasAds;
    } cases[] = {{"failed", true}, {"no ad controller", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        offline->SetOfflineData(&table);
        if (c.hasAds) AddAds()->isClosedEarly = true;
        Away(seconds(1800));
        offline->EnableOfflineProfit(10, 0);
        view->WatchAdsForX2();
        EXPECT_TRUE(view->IsOpen());
        EXPECT_TRUE(view->IsWatchAds());
        EXPECT_EQ(PaidCoins(), 0);
        offline->DisableOfflineManager();
        // The failed attempt costs nothing: closing still pays the single amount, 10 x 1800 x 0.5.
        EXPECT_NEAR(PaidCoins(), 9000, 10);
    }
}

TEST_F(OfflineTest, ClosingWithoutWatchingPaysTheSingleAmountOnce) {
    offline->SetOfflineData(&table);
    EventLog* refresh = Listen(ActionEnums::ActionID::RefreshUICoins);
    Away(seconds(36000));
    offline->EnableOfflineProfit(1, 1);  // 1000 x 3600 x (0.5 + 0.5)
    // Three closes through two different methods: the first pays and posts the refresh, the others
    // find nothing left to pay.
    offline->DisableOfflineManager();
    offline->DisableOfflineManager();
    offline->DisableHud();
    // The tolerance can be as small as 1 because the time away is far beyond the two hours that
    // count, so an extra second adds nothing.
    EXPECT_NEAR(PaidCoins(), 3600000, 1);
    EXPECT_EQ(refresh->posted.size(), 1u);
    EXPECT_FALSE(app->IsDialogEnable);
}

TEST_F(OfflineTest, WithTheBoardAndTheHudTheCoinsArePaidAtTheCloseAndShownWhenTheirFlightLands) {
    BuildHud(nullptr);
    GameObject::Create("Game Action Manager")->AddComponent<GameActionManager>();
    // The pool gets one inactive coin for each coin that flies.
    for (int i = 0; i < OfflineManager::kFlyingCoins; ++i) {
        GameObject* coin = GameObject::Create("Coin");
        coin->SetActive(false);
        pools->SetPools(PoolEnums::PoolId::FxItem_Coins, coin->GetTransform());
    }
    Frames(1);
    offline->SetOfflineData(&table);
    EventLog* refresh = Listen(ActionEnums::ActionID::RefreshUICoins);
    Away(seconds(36000));
    offline->EnableOfflineProfit(1, 0);
    offline->DisableOfflineManager();
    // 1 x 3600 x (0.5 + 0.5) is in the balance before any coin has landed, so quitting during the
    // flight would not lose it from the record.
    EXPECT_NEAR(PaidCoins(), 3600, 1e-3);
    EXPECT_TRUE(refresh->posted.empty()) << "the counter waits for the coins";
    Seconds(4);
    EXPECT_NEAR(PaidCoins(), 3600, 1e-3);
    // By now the coins have landed, which posts the refresh once; the balance has not been paid a
    // second time.
    EXPECT_EQ(refresh->posted.size(), 1u);
}

TEST_F(OfflineTest, AnotherPopupTakingTheDialogSlotPaysTheShownAmount) {
    offline->SetOfflineData(&table);
    Away(seconds(1800));
    offline->EnableOfflineProfit(10, 0);
    struct Other : IDialog {
        void EnableHud() override {}
        void DisableHud() override {}
    } other;
    // Losing the dialog slot counts as closing, so the offer is paid and not dropped.
    app->SetDialog(&other);
    EXPECT_FALSE(view->IsOpen());
    EXPECT_NEAR(PaidCoins(), 9000, 10);
    // The other dialog is a local object, so the application must let go of it before the test
    // returns.
    app->UnSetDialog(&other);
}

TEST_F(OfflineTest, TheBoardsStartUpCallReachesThePopup) {
    offline->SetOfflineData(&table);
    Away(seconds(1800));
    // The board reaches the popup through this shared hook, so it has to be set by the time the
    // popup is built.
    ASSERT_TRUE(BoardHooks::Shared().EnableOfflineProfit);
    BoardHooks::Shared().EnableOfflineProfit(10, 0);
    EXPECT_TRUE(view->IsOpen());
}

}  // namespace
}  // namespace mm
