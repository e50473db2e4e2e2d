/*
 * Checks what the HUD writes into its labels, bars and panels when the player record changes. A
 * test sets the static record, then posts an event or calls the HUD directly, and compares the
 * label with text built from the same record. Plain updates show at once, while animated ones need
 * frames to pass, so waits stand exactly where a change is expected to take time. The last test
 * follows the board's hooks from being filled to being cleared when the HUD is destroyed.
 */
#include "engine/i18n/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/board/EarningManager.h"
#include "src/shell/ActionManagerExtension.h"
#include "tests/unit/hud/HudFixture.h"

#include <any>
#include <functional>

using namespace mm;
using ID = ActionEnums::ActionID;

namespace {

class HudDisplayTest : public HudFixture {
protected:
    // Delivery happens inside the call, so tests read the label straight afterwards without
    // running a frame.
    static void Post(ID id, const std::any& param = {}) {
        ActionManagerExtension::PostActionEvent(nullptr, id, param);
    }
    static std::string TextOf(const Ref<Text>& text) { return text.Get()->GetText(); }
    // Formats the record as it stands at the moment of the call, so it has to be called after the
    // coins were changed.
    std::string CoinsText() { return _App->GetPlayerCoinsText(PlayerData::Coins, PlayerData::CoinUnit); }
};

TEST_F(HudDisplayTest, StartShowsTheRecordAndTheStoredParkingLevels) {
    PlayerData::Coins = 1234;
    PlayerData::Diamonds = 17;
    PlayerData::Level = 3;
    PlayerPrefs::SetInt(UIGameManager::ParkingLevelKey, 12);
    Build();
    // Needs Build rather than Boot, as the link must be in place before the first frame writes the
    // labels. The id 4 is shown as 5, counted from 1 like the stored level.
    _Hud->Links().CurrentParkingLevelId = [] { return 4; };
    Frames(1);
    EXPECT_EQ(TextOf(Refs()._TextCoins), CoinsText());
    EXPECT_EQ(TextOf(Refs()._TextDiamonds), "17");
    EXPECT_EQ(TextOf(Refs()._TextLevel), "3");
    EXPECT_EQ(TextOf(Refs()._TextParkingLVHub), "13") << "shown counted from 1";
    EXPECT_EQ(TextOf(Refs()._Text_ParkingLv), "5");
    EXPECT_FALSE(_Hud->IsEnableHubCoins());
    EXPECT_TRUE(Refs()._TransformHubLevel.Get()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Refs()._TransformHubCoin.Get()->GetGameObject()->ActiveSelf());
}

// The counters change only when told to: each refresh event redraws its own counter from the record.
TEST_F(HudDisplayTest, CountersFollowTheRecordOnTheirRefreshEvents) {
    struct Case {
        const char* name;
        ID event;
        std::function<void()> change;
        // A pointer to the member, not a label, so the table can be written before the HUD exists.
        // It is resolved against the scene's references inside the loop.
        Ref<Text> UIGameManager::SceneRefs::*label;
        std::function<std::string(ApplicationManager&)> expected;
    };
    const Case cases[] = {
        {"coins", ID::RefreshUICoins, [] { PlayerData::Coins = 2.5, PlayerData::CoinUnit = 2; },
         &UIGameManager::SceneRefs::_TextCoins,
         [](ApplicationManager& app) {
             return app.GetPlayerCoinsText(PlayerData::Coins, PlayerData::CoinUnit);
         }},
        {"coca", ID::RefreshUICoca, [] { PlayerData::Coca = 750, PlayerData::CocaUnit = 1; },
         &UIGameManager::SceneRefs::_TextCoca,
         [](ApplicationManager& app) {
             return app.GetPlayerCocaText(PlayerData::Coca, PlayerData::CocaUnit);
         }},
        {"diamonds", ID::RefreshUIDiamonds, [] { PlayerData::Diamonds = 42; },
         &UIGameManager::SceneRefs::_TextDiamonds, [](ApplicationManager&) { return std::string("42"); }},
    };
    Boot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<Text>& label = Refs().*c.label;
        const std::string before = TextOf(label);
        c.change();
        // Gives a HUD that polled the record the chance to redraw, which would fail the next
        // check.
        Frames(2);
        EXPECT_EQ(TextOf(label), before) << "redrawn without its event";
        Post(c.event);
        EXPECT_EQ(TextOf(label), c.expected(*_App));
        // Guards the case itself: if the change gave the same text as before, the comparison above
        // would pass without any redraw.
        EXPECT_NE(TextOf(label), before);
    }
}

TEST_F(HudDisplayTest, WhileAPopupIsOpenACoinChangeUpdatesBothCoinCounters) {
    Boot();
    // The coin panel and the level panel trade places: showing one hides the other, and
    // EnableHubLevel swaps them back.
    _Hud->EnableHubCoins();
    EXPECT_TRUE(Refs()._TransformHubCoin.Get()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Refs()._TransformHubLevel.Get()->GetGameObject()->ActiveSelf());

    PlayerData::Coins = 987654;
    Post(ID::RefreshUICoins);
    EXPECT_EQ(TextOf(Refs()._TextCoins), CoinsText());
    EXPECT_EQ(TextOf(Refs()._TextCoinsHub), CoinsText());

    _Hud->EnableHubLevel();
    EXPECT_FALSE(Refs()._TransformHubCoin.Get()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Refs()._TransformHubLevel.Get()->GetGameObject()->ActiveSelf());
    // With the panel closed, its label keeps the text of the 987654 coins, while the main counter
    // moves on to 5.
    const std::string panel = TextOf(Refs()._TextCoinsHub);
    PlayerData::Coins = 5;
    Post(ID::RefreshUICoins);
    EXPECT_EQ(TextOf(Refs()._TextCoins), CoinsText());
    EXPECT_EQ(TextOf(Refs()._TextCoinsHub), panel);
}

TEST_F(HudDisplayTest, AnimatedUpdatesWaitForTheirTurn) {
    Boot();
    // Coins: the animated form changes no text; the next plain update does.
    PlayerData::Coins = 4321;
    const std::string coins = TextOf(Refs()._TextCoins);
    // Only marks the animation as running. The label keeps the old amount until a plain update
    // writes the new one.
    _Hud->UpdateTextCoins(true);
    EXPECT_TRUE(_Hud->IsRunningAnimation());
    EXPECT_EQ(TextOf(Refs()._TextCoins), coins);
    _Hud->UpdateTextCoins(false);
    EXPECT_EQ(TextOf(Refs()._TextCoins), CoinsText());

    // Diamonds: written one frame later, once however often it was asked for.
    PlayerData::Diamonds = 8;
    _Hud->UpdateTextDiamonds(true);
    _Hud->UpdateTextDiamonds(true);
    EXPECT_EQ(TextOf(Refs()._TextDiamonds), "0");
    // Two requests share one waiting routine. It writes on the next frame and then ends, which the
    // count of 0 below confirms.
    EXPECT_EQ(Routines::RunningCount("Scene-Dev"), 1);
    Frames(1);
    EXPECT_EQ(TextOf(Refs()._TextDiamonds), "8");
    EXPECT_EQ(Routines::RunningCount("Scene-Dev"), 0);
}

TEST_F(HudDisplayTest, ExperienceBarFillsToTheShareOrReadsMaxAtTheLastLevel) {
    struct Case {
        int exp;
        int need;
        // The share is exp divided by need, so 150 / 400 gives 0.375. A need of zero or less means
        // there is no further level: the bar is full and no division takes place.
        float fill;
        const char* text;
    };
    const Case cases[] = {
        {150, 400, 0.375f, "150/400"},
        {0, 120, 0.0f, "0/120"},
        {10, 0, 1.0f, "Max"},
        {10, -1, 1.0f, "Max"},
    };
    Localization::Shared().SetDirectory(MM_SOURCE_DIR "/assets/i18n");
    ASSERT_TRUE(Localization::Shared().SetLanguage("en"));
    Boot();
    Image* bar = Refs()._LevelProcess.Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PlayerData::Exp = c.exp;
        // Set after Boot, because the application manager writes its own value for the level when
        // it starts.
        Contains::ExpNeedReach = c.need;
        _Hud->UpdateTextExp();
        EXPECT_EQ(TextOf(Refs()._TextExp), c.text);
        // The text changes at once but the bar moves over ExpFillSeconds, so the wait runs
        // slightly past the end.
        Seconds(UIGameManager::ExpFillSeconds + 0.05f);
        EXPECT_NEAR(bar->FillAmount(), c.fill, 1e-4f);
    }
}

TEST_F(HudDisplayTest, ANewExperienceFillFinishesTheRunningOneFirst) {
    Boot();
    Contains::ExpNeedReach = 100;
    PlayerData::Exp = 80;
    _Hud->UpdateTextExp();
    // Leaves the fill towards 0.8 barely begun when the second one, towards 0.2, is asked for.
    Frames(2);
    PlayerData::Exp = 20;
    _Hud->UpdateTextExp();
    // The second fill starts from where the first one ends, not from half-way.
    Frames(1);
    Image* bar = Refs()._LevelProcess.Get();
    // The first fill jumps to its end at 0.8, and one frame towards 0.2 still leaves the bar above
    // 0.6. Starting from where two frames had brought it would give a much lower value.
    EXPECT_GT(bar->FillAmount(), 0.6f);
    Seconds(UIGameManager::ExpFillSeconds);
    EXPECT_NEAR(bar->FillAmount(), 0.2f, 1e-4f);
}

TEST_F(HudDisplayTest, ProfitPerSecondFollowsTheEarningsAndTheLanguage) {
    Localization& texts = Localization::Shared();
    texts.SetDirectory(MM_SOURCE_DIR "/assets/i18n");
    ASSERT_TRUE(texts.SetLanguage("en"));
    Boot();
    EarningManager* earning = EarningManager::Instance();
    ASSERT_TRUE(earning);
    earning->RegisterData(GameData::Current().ItemNodes.GetDataItemWithLevel(6));
    _Hud->UpdateTextProfitPerSec();
    const std::string profit = earning->GetProfitPerSec();
    // Makes sure the registered item earns something, so the label is not compared with an idle
    // zero.
    EXPECT_NE(profit, "0");
    EXPECT_EQ(TextOf(Refs()._TextProfitPerSec), profit + "/sec");

    ASSERT_TRUE(texts.SetLanguage("de"));
    // Switching the language alone does not redraw the label; this event does. The amount stays
    // and the suffix changes.
    Post(ID::RefreshLanguage);
    EXPECT_EQ(TextOf(Refs()._TextProfitPerSec), profit + "/Sek.");
    // Localization is shared beyond this test, so English is put back.
    ASSERT_TRUE(texts.SetLanguage("en"));
}

TEST_F(HudDisplayTest, FillsTheBoardHooksWhileItLives) {
    Boot();
    BoardHooks& hooks = BoardHooks::Shared();
    // Stops the test here if a hook is empty, as some are called below.
    ASSERT_TRUE(hooks.UpdateTextLevel && hooks.UpdateTextExp && hooks.UpdateTextCoins &&
                hooks.UpdateTextProfitPerSec && hooks.GetPositionHubCoins && hooks.GetPositionHubExp &&
                hooks.RestartCoinAnimation);
    PlayerData::Level = 9;
    hooks.UpdateTextLevel();
    EXPECT_EQ(TextOf(Refs()._TextLevel), "9");
    EXPECT_EQ(hooks.GetPositionHubCoins(), _Hud->GetPositionHubCoins());

    Transform* coin = Refs()._AnimationCoin.Get()->GetTransform();
    hooks.RestartCoinAnimation();
    // The bounce enlarges the coin within the call itself, before a frame has run, and then
    // settles back to a scale of 1.
    EXPECT_GT(coin->LocalScale().x, 1.1f);
    Seconds(UIGameManager::CoinBounceSeconds + 0.05f);
    EXPECT_NEAR(coin->LocalScale().x, 1, 1e-4f);

    GameObject::Destroy(_Hud->GetGameObject());
    // The hooks are checked after a frame, which gives the destruction time to be carried out.
    Frames(1);
    EXPECT_FALSE(hooks.UpdateTextLevel);
    EXPECT_FALSE(hooks.GetPositionHubCoins);
    // Its event callbacks went with it: a refresh reaches nothing.
    const char* delivered = "[Action Manager] Post the event with ID: refresh_ui_coins";
    // The HUD's earlier life may have logged deliveries, so the count is compared with its value
    // from before the two posts.
    const int posts = _Log->Count(delivered);
    Post(ID::RefreshUICoins);
    Post(ID::SetStateInteractUI, false);
    EXPECT_EQ(_Log->Count(delivered), posts);
}

}  // namespace
