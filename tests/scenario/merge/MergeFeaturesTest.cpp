// Features of the merge game that lean on what the shipped scene holds, played through the
// pointer: the message box, the speed-up celebration, bought equipment after a restart.
// MM_SHOT_DIR names a folder for the pictures these tests take (default: the test temp dir).

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/DevControls.h"
#include "src/board/EarningManager.h"
#include "src/board/GameManager.h"
#include "src/data/EquipmentEnums.h"
#include "src/data/PlayerData.h"
#include "src/features/equipment/EquipmentManager.h"
#include "src/features/hud/UIGameManager.h"
#include "src/features/message/MessageManager.h"
#include "src/features/speedup/SpeedUpManager.h"
#include "src/shell/Contains.h"
#include "tests/harness/BoardPlay.h"
#include "tests/harness/GameHarness.h"
#include "tests/scenario/merge/MergePlay.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>

using namespace mm;

namespace {

// Boots a returning player in a fresh harness for each test, brings the game into the needed state
// through taps, direct writes to the static player data or developer controls, then steps game
// time until the expected result shows. Tap positions and popups are looked up in the live scene,
// so a boot has to succeed before anything else runs. The small helpers search the scene anew on
// each call, which lets the message box check serve as a condition for stepping, both for the box
// appearing and for it going away.
bool IsMessageBoxShown() {
    GameObject* popup = World::Find("Message Popup");
    Transform* box = popup ? popup->GetTransform()->Find("Root") : nullptr;
    return box && box->GetGameObject()->ActiveInHierarchy();
}

// Gives an empty string when the text object is not found, so a caller expecting words fails
// instead of crashing on the lookup.
std::string MessageBoxText() {
    Transform* text = FindInPopup("Message Popup", "Message");
    return text ? text->GetGameObject()->GetComponent<Text>()->GetText() : "";
}

// Turns drawing on, which the saved pictures need; ads stay off unless a test asks for a network.
HarnessOptions Rendered(AdNetworkChoice ads = AdNetworkChoice::None) {
    HarnessOptions options;
    options.isVideoNone = false;
    options.adNetwork = ads;
    return options;
}

TEST(MergeFeaturesTest, ATapOnTheChargedTapBoxOverAFullBoardSaysWhyNoCarCame) {
    GameHarness game(Rendered());
    ASSERT_TRUE(BootReturningPlayer(game)) << game.Error();
    GameManager* board = GameManager::Instance();
    // The loop has no limit of its own: it ends only once the dropped boxes have taken the last
    // free cell.
    while (board->IsFreeIndexGrid()) {
        DevDropBox(1);
        game.StepSeconds(0.3f);
    }
    UIGameManager* hud = UIGameManager::Instance();
    game.StepSeconds(UIGameManager::MaxTimeGetReward);
    // The counter reads 0 when the box is charged; without this the tap would not exercise the
    // full-board case.
    ASSERT_EQ(hud->CurrentProcessTimeGetReward(), 0);

    game.Tap(hud->GetSceneRefs()._ImageProcessTimeGetReward.Get()->GetRectTransform()->ScreenPosition());
    ASSERT_TRUE(game.StepUntil(IsMessageBoxShown, 1));
    EXPECT_FALSE(MessageBoxText().empty());
    EXPECT_FALSE(game.Log().Contains("message dropped"));
    game.StepSeconds(0.3f);  // the box has popped in
    SaveShot(game, "alert_full_board.png");
    // It closes by itself a few seconds later.
    EXPECT_TRUE(game.StepUntil([] { return !IsMessageBoxShown(); }, 4));
}

TEST(MergeFeaturesTest, ARestTipAfterTheSpeedUpPopupLeadsIntoAnInterstitial) {
    GameHarness game(Rendered(AdNetworkChoice::House));
    ASSERT_TRUE(BootReturningPlayer(game)) << game.Error();
    PlayerData::Level = 16;  // rest tips come from this level on, about one close in five
    // At about one tip in five closes, 40 tries all miss with a chance of 0.8^40, roughly 0.01%,
    // so a failure here points to the game and not to luck.
    bool isTipShown = false;
    for (int close = 0; close < 40 && !isTipShown; ++close) {
        // Looked up each time: the HUD's bottom row moves up once a banner shows below it.
        game.Tap(World::Find("SpeedUp")->GetComponent<RectTransform>()->ScreenPosition());
        game.StepSeconds(0.3f);
        game.Tap(PixelOfNamed("Speed Up Popup", "Close"));
        // The tip follows the close after a short delay; a round without one falls through and
        // reopens the popup.
        isTipShown = game.StepUntil(IsMessageBoxShown, 0.7f);
    }
    ASSERT_TRUE(isTipShown);
    // The exact wording tells the rest tip from any other message, and ties the test to the
    // English text.
    EXPECT_EQ(MessageBoxText(), "Boss, please watch the short video and take a break.");
    ASSERT_TRUE(game.StepUntil([] { return !IsMessageBoxShown(); }, 4));
    game.StepFrames(2);
    GameObject* card = World::Find("Ad Card");
    // The card's object alone proves nothing, so its root must also be active in the scene.
    Transform* cardRoot = card ? card->GetTransform()->Find("Root") : nullptr;
    EXPECT_TRUE(cardRoot && cardRoot->GetGameObject()->ActiveInHierarchy());
}

TEST(MergeFeaturesTest, ABoostBoughtInTheIdleSpeedUpPopupIsCelebratedOnceItCloses) {
    GameHarness game(Rendered());
    ASSERT_TRUE(BootReturningPlayer(game)) << game.Error();
    PlayerData::Diamonds = 10;
    game.Tap(World::Find("SpeedUp")->GetComponent<RectTransform>()->ScreenPosition());
    game.StepSeconds(0.3f);
    game.Tap(PixelOfNamed("Speed Up Popup", "BuySpeedUpDiamonds"));
    // Shows that the purchase went through, so the missing celebration below cannot be blamed on a
    // failed buy.
    ASSERT_TRUE(SpeedUpManager::IsEnableSpeedUp());
    auto isCelebrating = [] {
        GameObject* fx = World::Find("FxUIDisplaySpeedUp");
        return fx && fx->ActiveInHierarchy();
    };
    EXPECT_FALSE(isCelebrating());  // not while the popup is open
    game.Tap(PixelOfNamed("Speed Up Popup", "Close"));
    // No time is stepped after the tap, so the celebration has to start with the close itself.
    ASSERT_TRUE(isCelebrating());
    game.StepSeconds(0.5f);
    SaveShot(game, "speed_up_celebration.png");
    // It goes by itself and is back in its pool.
    EXPECT_TRUE(game.StepUntil([&] { return !isCelebrating(); }, 3));
}

TEST(MergeFeaturesTest, BoughtEarningsEquipmentStillRaisesTheEarningsAfterARestart) {
    GameHarness game;
    ASSERT_TRUE(BootReturningPlayer(game)) << game.Error();
    const auto ability = EquipmentEnums::AbilityId::IncreaseEarnCoins;
    EquipmentManager::Instance()->SetAbility(ability, 1);
    // Read from the manager instead of written as a number, so the test holds when the equipment's
    // values are retuned.
    const float percent = EquipmentManager::Instance()->GetPercents(ability);
    // With 0 percent the comparisons below could pass without any bonus being applied.
    ASSERT_GT(percent, 0);
    EXPECT_FLOAT_EQ(EarningManager::Instance()->percentPlus, percent);

    ASSERT_TRUE(game.Restart() && WaitForMergeBoard(game)) << game.Error();
    // Both managers are fetched again after the restart: the first check covers the kept ability,
    // the second that it is applied to the earnings again.
    EXPECT_FLOAT_EQ(EquipmentManager::Instance()->GetPercents(ability), percent);
    EXPECT_FLOAT_EQ(EarningManager::Instance()->percentPlus, percent);
}

}  // namespace

TEST(MergeFeaturesTest, TheDeveloperControlsRaiseTheLevelAndStartTheCoinBoost) {
    GameHarness game;
    ASSERT_TRUE(BootReturningPlayer(game)) << game.Error();
    const int level = PlayerData::Level;
    DevLevelUp();
    EXPECT_EQ(PlayerData::Level, level + 1);
    // The experience bar shows what the new level asks for.
    const std::string shown = std::to_string(PlayerData::Exp) + "/" + std::to_string(Contains::ExpNeedReach);
    // Searches all the HUD's texts for an exact match, such as "5/100" for 5 points out of 100, so
    // the test does not depend on the label's object name.
    const std::vector<Text*> texts =
        UIGameManager::Instance()->GetGameObject()->GetComponentsInChildren<Text>();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](Text* text) { return text->GetText() == shown; }))
        << shown;

    // Starting from 0 makes any positive value below the work of the call.
    ASSERT_EQ(Contains::MultiRewardCoins, 0);
    DevAddMultiRewardCoins(30);
    EXPECT_GT(Contains::MultiRewardCoins, 0);
    EXPECT_EQ(PlayerData::TotalTimeMultiRewardCoins, 30);
}
