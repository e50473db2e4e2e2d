#include "src/features/mergereward/MergeRewardManager.h"

#include "src/board/GameManager.h"
#include "src/features/hud/CoinPayout.h"
#include "src/features/mergereward/UIMergeRewardManager.h"
#include "src/shell/ActionManagerExtension.h"
#include "src/startup/ApplicationManager.h"

namespace mm {

void MergeRewardManager::MergeReward(double value, int unit) {
    normalReward = true;
    _Value = value;
    _Unit = unit;
    if (UIMergeRewardManager* view = mUI_MergeReward.Get()) {
        view->Init(value, unit);
        view->EnableHud();
    }
    // Not registered as the open popup (a new-car popup may be open under it), but the board
    // must not take drags through it.
    if (GameManager* board = GameManager::Instance()) board->DisableTouch();
    _IsOpen = true;
}

void MergeRewardManager::UpdateValueReward(double value, int unit) {
    normalReward = false;
    PayCoinsToCounter(value, unit, kFlyingCoins);
}

void MergeRewardManager::EnableHud() {
    if (ApplicationManager* app = ApplicationManager::Instance()) app->SetDialog(this);
    if (UIMergeRewardManager* view = mUI_MergeReward.Get()) view->EnableHud();
    if (GameManager* board = GameManager::Instance()) board->DisableTouch();
    _IsOpen = true;
}

void MergeRewardManager::DisableHud() {
    if (ApplicationManager* app = ApplicationManager::Instance()) app->UnSetDialog(this);
    if (UIMergeRewardManager* view = mUI_MergeReward.Get()) view->DisableHud();
    // Only an open popup pays: a stray second close, or one before any opening, pays nothing.
    const bool isPaying = _IsOpen && normalReward;
    _IsOpen = false;
    GameManager* board = GameManager::Instance();
    if (isPaying) {
        // The board pays the plain reward (and may offer a break); without it the amount shown is paid.
        if (board)
            board->RewardCoinNormal();
        else
            UpdateValueReward(_Value, _Unit);
    }
    normalReward = false;
    if (board) board->EnableTouch();
}

}  // namespace mm
