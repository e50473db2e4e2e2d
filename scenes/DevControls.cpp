#include "scenes/DevControls.h"

#include "engine/core/Log.h"
#include "src/board/BoardHooks.h"
#include "src/board/GameManager.h"
#include "src/startup/ApplicationManager.h"

namespace mm {

void DevAddCoins(double value, int unit) {
    if (ApplicationManager* app = ApplicationManager::Instance())
        app->AddGold(value, unit);
    else
        Log::Warning("[Dev] No merge scene: coins not added");
}

void DevLevelUp() {
    if (ApplicationManager* app = ApplicationManager::Instance()) {
        app->LevelUp();
        // A level gained by experience refreshes the bar after it; this one must do it itself,
        // or the bar shows the last level's requirement.
        BoardHooks::Call(BoardHooks::Shared().UpdateTextExp);
    } else {
        Log::Warning("[Dev] No merge scene: no level up");
    }
}

void DevAddMultiRewardCoins(int seconds) {
    if (ApplicationManager* app = ApplicationManager::Instance())
        app->AddMultiRewardCoins(seconds);
    else
        Log::Warning("[Dev] No merge scene: no coin boost");
}

void DevDropBox(int level) {
    GameManager* board = GameManager::Instance();
    if (!board || !board->IsFreeIndexGrid()) {
        Log::Warning("[Dev] No free cell on the board: box not dropped");
        return;
    }
    board->SetBoxReward(level);
}

}  // namespace mm
