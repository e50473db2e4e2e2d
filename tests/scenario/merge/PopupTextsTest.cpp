// What the merge game's popups say on their buttons, in the shipped scene: each button names
// what it does and what it costs. MM_SHOT_DIR names a folder for the pictures (default: the
// test temp dir).

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "src/board/GameManager.h"
#include "src/board/GameMovingManager.h"
#include "src/data/BonusEnums.h"
#include "src/features/bonus/BonusManager.h"
#include "src/features/bonus/UIBonusManager.h"
#include "src/features/mergereward/MergeRewardManager.h"
#include "src/features/mergereward/UIMergeRewardManager.h"
#include "src/features/speedup/SpeedUpManager.h"
#include "src/features/supermerge/SuperMergeManager.h"
#include "src/features/supermerge/UISuperMergeManager.h"
#include "tests/harness/BoardPlay.h"
#include "tests/harness/GameHarness.h"
#include "tests/scenario/merge/MergePlay.h"

#include <gtest/gtest.h>

#include <string>

using namespace mm;

namespace {

// Each test gets a freshly booted game with a returning player, opens one popup through its
// manager, and reads the texts back from the scene.
class PopupTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        HarnessOptions options;
        options.isVideoNone = false;
        game = std::make_unique<GameHarness>(options);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // managers without checking the boot again.
        ASSERT_TRUE(BootReturningPlayer(*game)) << game->Error();
    }
    std::unique_ptr<GameHarness> game;
};

TEST_F(PopupTextsTest, TheMergeRewardButtonsNameTheirCosts) {
    MergeRewardManager::Instance()->MergeReward(1500, 0);
    // The popup gets 0.4 seconds of game time to come up before its texts are read.
    game->StepSeconds(0.4f);
    EXPECT_EQ(ShownTexts("Merge Reward Popup", "WatchAds"), "Get x6 | Watch video");
    EXPECT_EQ(ShownCurrencyIcons("Merge Reward Popup", "WatchAds"), "icon_ads");
    // The price is read from the manager rather than written out, so retuning it does not break
    // the test. With a price of 5 the expected text would be "Get x6 | 5".
    EXPECT_EQ(ShownTexts("Merge Reward Popup", "Diamonds"),
              "Get x6 | " + std::to_string(GameManager::Instance()->diamondPayForReward));
    EXPECT_EQ(ShownCurrencyIcons("Merge Reward Popup", "Diamonds"), "icon_diamond");
    SaveShot(*game, "merge_reward_popup.png");
}

TEST_F(PopupTextsTest, TheSuperMergeOffersOneOrTwoLevelsAndThePlainMergeOne) {
    SuperMergeManager::Instance()->MergeItemLevel(3);
    game->StepSeconds(0.4f);
    // Separate texts would be joined by " | ", so this match also shows that both levels stand in
    // a single text.
    EXPECT_EQ(ShownTexts("Super Merge Popup", "Levels"), "+1/+2");
    EXPECT_EQ(ShownTexts("Super Merge Popup", "WatchAds"), "Watch video");
    EXPECT_EQ(ShownCurrencyIcons("Super Merge Popup", "WatchAds"), "icon_ads");
    EXPECT_EQ(ShownTexts("Super Merge Popup", "Free"), "Free | +1");
    SaveShot(*game, "super_merge_popup.png");
    SuperMergeManager::Instance()->CloseAfterSuperMerge();
}

TEST_F(PopupTextsTest, TheBonusPopupNeverCallsItsAdvertOfferFree) {
    // The bonus is chosen before the manager is enabled, so that the popup opens on this offer.
    BonusManager::Instance()->SetBonusId(BonusEnums::BonusId::FreeDiamonds);
    BonusManager::Instance()->EnableBonusManager();
    game->StepSeconds(0.4f);
    const std::string texts = ShownTexts("Bonus Popup", "Panel");
    // The search covers the whole panel and is case-sensitive. The exact matches below also prove
    // that the popup is up, since a missing button would read "<no WatchAds>".
    EXPECT_EQ(texts.find("Free"), std::string::npos) << texts;
    EXPECT_EQ(ShownTexts("Bonus Popup", "WatchAds"), "Watch video");
    EXPECT_EQ(ShownCurrencyIcons("Bonus Popup", "WatchAds"), "icon_ads");
    SaveShot(*game, "bonus_popup.png");
}

TEST_F(PopupTextsTest, TheSpeedUpPopupNamesTheSpeedTheCarsReallyRun) {
    SpeedUpManager::Instance()->EnableHud();
    game->StepSeconds(0.4f);
    const std::string texts = ShownTexts("Speed Up Popup", "Panel");
    EXPECT_NE(texts.find("4.5"), std::string::npos) << texts;
    EXPECT_EQ(texts.find("Double"), std::string::npos) << texts;
    // Ties the number in the popup to the constant: a new speed fails here until the text checked
    // above is changed with it.
    EXPECT_FLOAT_EQ(GameMovingManager::kSpeedUp, 4.5f);
}

}  // namespace
