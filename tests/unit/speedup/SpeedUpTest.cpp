// The speed-up boost: activations add time up to the cap, the time runs down only while the game
// runs and survives a restart, the diamond price, the full-screen effect and the rest tip.

#include "tests/unit/speedup/FeatureFixture.h"

#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "scenes/features/hud/HudScene.h"
#include "src/features/hud/UIGameManager.h"
#include "src/features/speedup/SpeedUpManager.h"
#include "src/features/speedup/UISpeedUpHub.h"
#include "src/features/speedup/UISpeedUpManager.h"

#include <string>

namespace mm {
namespace {

class SpeedUpTest : public FeatureFixture {
protected:
    // Lets a frame pass so that the popup has started before a test uses the manager. A test that
    // needs a saved boost or wants the first events must prepare them before this call.
    SpeedUpManager* Build() {
        BuildSpeedUpPopup(canvas->GetTransform());
        Frames(1);
        return SpeedUpManager::Instance();
    }
};

TEST_F(SpeedUpTest, EachActivationAddsItsSecondsUpToTheCap) {
    SpeedUpManager* speedUp = Build();
    EventLog* events = Listen(ActionEnums::ActionID::SpeedUp);
    // An activation is worth 150 seconds. The fourth would make 600, so it stops at the cap of
    // 480.
    for (int expected : {150, 300, 450, 480}) {
        speedUp->OnBuySpeedUpCompleted();
        EXPECT_EQ(PlayerData::TotalTimeSpeedUp, expected);
        EXPECT_EQ(speedUp->CurrentTime(), expected);
        // The field is cleared and loaded again, so the value can only come from the store.
        PlayerData::TotalTimeSpeedUp = 0;
        PlayerData::Load();
        EXPECT_EQ(PlayerData::TotalTimeSpeedUp, expected) << "saved at once";
    }
    EXPECT_TRUE(speedUp->IsReadyToUse);
    // Posted again while already running: the track stays fast.
    EXPECT_EQ(events->posted, (std::vector<std::optional<bool>>(4, true)));
}

TEST_F(SpeedUpTest, ABoostLeftFromTheLastRunResumesAtOnceWhateverTheTimeAway) {
    // Saved before the popup is built, because the manager picks up the remaining time as it
    // starts.
    PlayerData::TotalTimeSpeedUp = 100;
    PlayerData::SaveTime();
    Clock::SetOffset(std::chrono::hours(1));
    // Listens before the build: the event that resumes the boost is posted while the popup starts,
    // and a later listener would miss it.
    EventLog* events = Listen(ActionEnums::ActionID::SpeedUp);
    SpeedUpManager* speedUp = Build();
    ASSERT_NE(speedUp, nullptr);
    EXPECT_TRUE(speedUp->IsReadyToUse);
    ASSERT_FALSE(events->posted.empty());
    EXPECT_EQ(events->posted.front(), true);
    // The hour away took nothing; the first step of the countdown runs at start.
    EXPECT_EQ(PlayerData::TotalTimeSpeedUp, 99);
    // The hook is a callable that may be unset, so it is tested for being there before it is
    // called.
    ASSERT_TRUE(BoardHooks::Shared().IsEnableSpeedUp);
    EXPECT_TRUE(BoardHooks::Shared().IsEnableSpeedUp());
}

TEST_F(SpeedUpTest, TheLastSecondShowsZeroThenTheNextStepEndsTheBoost) {
    SpeedUpManager* speedUp = Build();
    EventLog* events = Listen(ActionEnums::ActionID::SpeedUp);
    struct Seen {
        std::string text;
        bool isRunning;
    };
    // Each text is stored with the running flag as it was at that moment. Reading the flag after
    // the run would give only its final value.
    std::vector<Seen> seen;
    std::vector<bool> states;
    UISpeedUpManager* view = speedUp->View();
    view->HandleStateSpeedUpTime.Add([&](const std::string& text) {
        seen.push_back({text, speedUp->IsReadyToUse});
    });
    view->HandleStateSpeedUpHub.Add([&](bool isRunning) { states.push_back(isRunning); });

    speedUp->AddSpeedUP(1);
    // One second of boost takes two steps: the time falls to 0 and is shown, then the following
    // step ends it. The 3.5 seconds leave room for a wrong third text to appear.
    Seconds(3.5f);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0].text, "00:00:01");
    EXPECT_EQ(seen[1].text, "00:00:00");
    EXPECT_TRUE(seen[1].isRunning);
    EXPECT_EQ(seen.size(), 2u) << "no more countdown once it ended";
    EXPECT_FALSE(speedUp->IsReadyToUse);
    EXPECT_FALSE(BoardHooks::Shared().IsEnableSpeedUp());
    // One change to running and one back: the step that shows zero reports no change of state.
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    EXPECT_EQ(events->posted, (std::vector<std::optional<bool>>{true, false}));
}

TEST_F(SpeedUpTest, TheCountdownRunsOneSecondPerSecond) {
    SpeedUpManager* speedUp = Build();
    speedUp->AddSpeedUP(150);
    Seconds(10.5f);
    // The first step runs at once and the test stops between two steps, so the result may be one
    // second off 150 - 10 = 140.
    EXPECT_NEAR(PlayerData::TotalTimeSpeedUp, 140, 1);
    EXPECT_TRUE(speedUp->IsReadyToUse);
}

TEST_F(SpeedUpTest, DiamondsBuyABoostOnlyWhenThePriceIsThere) {
    // The price is 3 diamonds: 3 leaves 0 and 10 leaves 7, while 2 is too few and stays untouched.
    struct Case {
        int diamonds, diamondsAfter, seconds;
    } cases[] = {{3, 0, 150}, {2, 2, 0}, {0, 0, 0}, {10, 7, 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diamonds);
        // The scene is set up anew for each row. The second row expects 0 seconds right after one
        // that ended with 150, so nothing may carry over.
        SetUp();
        SpeedUpManager* speedUp = Build();
        EventLog* refresh = Listen(ActionEnums::ActionID::RefreshUIDiamonds);
        PlayerData::Diamonds = c.diamonds;
        speedUp->BuySpeedUpDiamonds();
        EXPECT_EQ(PlayerData::Diamonds, c.diamondsAfter);
        EXPECT_EQ(PlayerData::TotalTimeSpeedUp, c.seconds);
        // The diamond display is told to refresh once per purchase and not at all after a refusal.
        EXPECT_EQ(refresh->posted.size(), c.seconds > 0 ? 1u : 0u);
    }
}

TEST_F(SpeedUpTest, AFreeBoostNeedsACompletedAdvertisement) {
    struct Case {
        const char* name;
        bool hasAds, isRewarding;
        int seconds;
    } cases[] = {
        {"completed", true, true, 150}, {"failed", true, false, 0}, {"no ad controller", false, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        SpeedUpManager* speedUp = Build();
        // An advertisement closed early earns nothing. Without a controller the request must also
        // end quietly, with no boost and the popup still open.
        if (c.hasAds) AddAds()->isClosedEarly = !c.isRewarding;
        speedUp->EnableHud();
        speedUp->FreeSpeedUp();
        EXPECT_EQ(PlayerData::TotalTimeSpeedUp, c.seconds);
        EXPECT_TRUE(speedUp->View()->IsEnable) << "the popup stays open";
    }
}

TEST_F(SpeedUpTest, TheFullScreenEffectShowsOnlyForABoostStartedFromTheIdlePopup) {
    // What counts is the state when the popup opens: a boost already running at that point rules
    // the effect out, even if another activation follows.
    struct Case {
        const char* name;
        int runningBefore;
        bool activates;
        bool isShown;
    } cases[] = {
        {"idle, activated", 0, true, true},
        {"idle, not activated", 0, false, false},
        {"already running", 200, true, false},
        {"already running, not activated", 200, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // The pool hands out this one inactive object, so its active flag tells whether closing
        // the popup displayed the effect.
        GameObject* fx = GameObject::Create("Fx Display Speed Up");
        fx->SetActive(false);
        pools->SetPools(PoolEnums::PoolId::FxUIDisplaySpeedUp, fx->GetTransform());
        SpeedUpManager* speedUp = Build();
        // Added before EnableHud, so that the popup opens with the boost already running.
        if (c.runningBefore) speedUp->AddSpeedUP(c.runningBefore);
        speedUp->EnableHud();
        if (c.activates) speedUp->OnBuySpeedUpCompleted();
        speedUp->DisableHud();
        EXPECT_EQ(fx->ActiveSelf(), c.isShown);
        // Closed again: it is not shown a second time.
        fx->SetActive(false);
        speedUp->DisableHud();
        EXPECT_FALSE(fx->ActiveSelf());
    }
}

TEST_F(SpeedUpTest, TheRestTipIsOfferedOnlyFromLevelSixteenAboutOneCloseInFive) {
    struct Case {
        // One close in five gives about 40 tips in 200. The limits of 15 and 65 lie more than four
        // standard deviations away, so they catch a wrong chance but not ordinary scatter. Levels
        // 15 and 16 sit on either side of the threshold.
        int level;
        int minTips, maxTips;  // of 200 closes
    } cases[] = {{1, 0, 0}, {15, 0, 0}, {16, 15, 65}, {40, 15, 65}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        SetUp();
        // A fixed seed gives the same draws on each run, so the count cannot fail now and then.
        Random::Seed(7);
        SpeedUpManager* speedUp = Build();
        FakeAds* ads = AddAds();
        PlayerData::Level = c.level;
        for (int i = 0; i < 200; ++i) {
            speedUp->EnableHud();
            speedUp->DisableHud();
            // The tip's end runs its callback: the interstitial.
            message->DisableHud();
        }
        // Interstitials are counted in place of tips, which also proves that the end of a tip
        // leads to its advertisement.
        EXPECT_GE(ads->interstitials, c.minTips);
        EXPECT_LE(ads->interstitials, c.maxTips);
    }
}

TEST_F(SpeedUpTest, OpeningAndClosingTakesTheBoardsTouchAndTheDialogSlot) {
    SpeedUpManager* speedUp = Build();
    speedUp->EnableHud();
    // Opening registers the manager as the current dialog. Closing must free that slot as well as
    // hide the view, or the application would still think a popup is open.
    EXPECT_EQ(app->OpenDialog(), speedUp);
    EXPECT_TRUE(speedUp->View()->IsEnable);
    EXPECT_TRUE(speedUp->IsDisplaySpeedUp);
    speedUp->DisableHud();
    EXPECT_EQ(app->OpenDialog(), nullptr);
    EXPECT_FALSE(app->IsDialogEnable);
    EXPECT_FALSE(speedUp->View()->IsEnable);
}

TEST_F(SpeedUpTest, TheHudsSpeedUpButtonOpensThePopup) {
    UIGameManager* hud = BuildHud(nullptr);
    SpeedUpManager* speedUp = Build();
    // The link stored for this feature is called directly, with no touch simulated. It is checked
    // first because calling an empty one would throw.
    const auto& open = hud->Links().OpenFeature[static_cast<int>(HudFeature::SpeedUp)];
    ASSERT_TRUE(open);
    open();
    EXPECT_TRUE(speedUp->View()->IsEnable);
    // The HUD's coin display follows the popup: on while it is open, off once it closes.
    EXPECT_TRUE(hud->IsEnableHubCoins());
    speedUp->DisableHud();
    EXPECT_FALSE(hud->IsEnableHubCoins());
}

TEST_F(SpeedUpTest, TheHudIndicatorShowsTheCountdownWhileTheBoostRuns) {
    SpeedUpManager* speedUp = Build();
    RectTransform* button =
        MakeRect(canvas->GetTransform(), "SpeedUp", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {128, 136});
    GameObject* icon = MakeRect(button->GetTransform(), "Icon", {0.5f, 0.5f}, {0.5f, 0.5f})->GetGameObject();
    // The countdown shares the button with the icon and the two take turns: the icon while idle,
    // the time while a boost runs.
    GameObject* countdown = BuildSpeedUpHub(button->GetTransform());
    Text* time = countdown->GetTransform()->Find("Time")->GetGameObject()->GetComponent<Text>();
    EXPECT_FALSE(countdown->ActiveSelf());
    EXPECT_TRUE(icon->ActiveSelf());

    speedUp->AddSpeedUP(150);
    EXPECT_TRUE(countdown->ActiveSelf());
    EXPECT_FALSE(icon->ActiveSelf());
    // 150 seconds are 2 minutes and 30 seconds. The text is there as soon as the boost is added,
    // before any step of the countdown.
    EXPECT_EQ(time->GetText(), "00:02:30");

    // Enabled twice, it still listens once: one time text per step.
    button->GetGameObject()->SetActive(false);
    button->GetGameObject()->SetActive(true);
    EXPECT_EQ(speedUp->View()->HandleStateSpeedUpTime.Count(), 1u);

    // The popup's view outlives the indicator. A handler left behind would be called for a
    // component that no longer exists.
    GameObject::Destroy(button->GetGameObject());
    Frames(1);
    EXPECT_EQ(speedUp->View()->HandleStateSpeedUpTime.Count(), 0u) << "a destroyed indicator is dropped";
}

}  // namespace
}  // namespace mm
