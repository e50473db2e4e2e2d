// The HUD in the running game: the tap box fills the merge board, the counters follow the record.
// Skipped while the merge scene does not carry the HUD and the board.

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/board/GameManager.h"
#include "src/data/PlayerData.h"
#include "src/features/hud/UIGameManager.h"
#include "src/shell/ActionManagerExtension.h"
#include "src/startup/LoadingManager.h"
#include "tests/harness/BoardPlay.h"
#include "tests/harness/GameHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace mm;

namespace {

int CarsOnBoard() {
    int cars = 0;
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 5; ++y) cars += PlayerData::LoadLevelItemStatic(x, y) > 0 ? 1 : 0;
    }
    return cars;
}

// Boots into the merge scene with the loading screen gone; null when the HUD is not there.
UIGameManager* PlayIntoTheMergeScene(GameHarness& game) {
    EXPECT_TRUE(BootReturningPlayer(game)) << game.Error();
    game.StepFrames(2);
    return UIGameManager::Instance() && GameManager::Instance() ? UIGameManager::Instance() : nullptr;
}

TEST(HudScenarioTest, TappingTheChargedTapBoxPutsACarOnTheBoard) {
    HarnessOptions options;
    options.isVideoNone = false;
    GameHarness game(options);
    UIGameManager* hud = PlayIntoTheMergeScene(game);
    if (!hud) GTEST_SKIP() << "Scene-Dev does not carry the HUD and the board yet";

    const glm::vec2 tapBox =
        hud->GetSceneRefs()._ImageProcessTimeGetReward.Get()->GetRectTransform()->ScreenPosition();
    const int cars = CarsOnBoard();
    game.Tap(tapBox);  // still charging: only shortens the wait
    EXPECT_EQ(CarsOnBoard(), cars);
    game.StepSeconds(UIGameManager::MaxTimeGetReward);
    EXPECT_EQ(hud->CurrentProcessTimeGetReward(), 0);
    game.Tap(tapBox);
    game.StepSeconds(1);
    EXPECT_EQ(CarsOnBoard(), cars + 1);
    EXPECT_GT(hud->CurrentProcessTimeGetReward(), UIGameManager::MaxTimeGetReward - 1.5f);

    PlayerData::Diamonds = 77;
    ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::RefreshUIDiamonds);
    EXPECT_EQ(hud->GetSceneRefs()._TextDiamonds.Get()->GetText(), "77");

    // The merge screen with its HUD, for people to look at.
    if (std::optional<Bitmap> frame = game.Capture()) {
        const char* wanted = std::getenv("MM_HUD_SCREENSHOT");
        frame->SavePng(wanted ? wanted : ::testing::TempDir() + "merge_screen_with_hud.png");
    }
}

}  // namespace
