// Reward boxes dropping onto free cells, and the merge-reward payouts.
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "src/board/BoardHooks.h"
#include "src/board/BoxBehaviour.h"
#include "src/board/EarningManager.h"
#include "src/board/GameManager.h"
#include "src/data/PlayerData.h"
#include "src/features/message/MessageManagerExtension.h"
#include "src/pool/PoolExtension.h"
#include "src/settings/ApplicationLanguage.h"
#include "src/shell/ActionManagerExtension.h"
#include "src/shell/Helper.h"
#include "src/startup/ApplicationManager.h"

namespace mm {

// Drops boxes onto free cells and pays out merge rewards. The box entry points each choose item
// data by level and a box kind, then hand both to PlaceBox, which takes a free cell, fills it with
// a pooled box and records it in the grid. Payouts go through GrantMergeReward, which turns
// seconds of earnings into a value and unit for a hook. The ad and diamond routes meet in
// RewardCoinFromAds, so both pay the same amount.
void GameManager::SetRandomReward() {
    ApplicationManager* app = ApplicationManager::Instance();
    if (!app) return;
    PlaceBox(_ItemNodeGroupData->GetDataItemWithLevel(app->GetRandomItemReward()),
             BoxEnums::BoxId::RewardBox);
}

void GameManager::SetRandomTouchBoxReward() {
    ApplicationManager* app = ApplicationManager::Instance();
    if (!app) return;
    PlaceBox(_ItemNodeGroupData->GetDataItemWithLevel(app->GetRandomItemTouchBox()),
             BoxEnums::BoxId::RandomBox);
}

void GameManager::SetBoxReward(int item_level) {
    PlaceBox(_ItemNodeGroupData->GetDataItemWithLevel(item_level), BoxEnums::BoxId::ShopBox);
}

// GetFreeIndexGrid takes the cell off the free list, so every exit after the range check must
// either fill that cell or hand it back. An index outside the grid ends the call with nothing
// placed.
void GameManager::PlaceBox(const ItemNodeData* data, BoxEnums::BoxId id) {
    glm::ivec2 cell = GetFreeIndexGrid();
    if (cell.x < 0 || cell.y < 0 || cell.x >= _Column || cell.y >= _Row) return;
    // Null data skips the pool, so unknown item levels end in the same failure branch as an empty
    // pool.
    Transform* pooled = data ? PoolExtension::GetPool(PoolEnums::PoolId::BaseItemBox, true) : nullptr;
    auto* box = pooled ? pooled->GetGameObject()->GetComponent<BoxBehaviour>() : nullptr;
    if (!box) {
        // The cell was taken off the free list for this box: give it back.
        Log::Error("[Game Manager] No box to drop into {} : {}", cell.x, cell.y);
        if (pooled) PoolExtension::SetPool(PoolEnums::PoolId::BaseItemBox, pooled);
        SetFreeIndexGrid(cell.x, cell.y);
        return;
    }
    box->SetEnable();
    box->SetBusy(false);
    box->SetIndex(cell.x, cell.y);
    box->SetPosition(GetPositionWithIndex(cell.x, cell.y));
    box->Init(data);
    box->SetIcon(id);
    SetNodeInGrid(cell.x, cell.y, box);
    if (id == BoxEnums::BoxId::ShopBox) SetStateInGrid(cell.x, cell.y, false);
}

// Runs the same TouchBusy that a tap on a busy node runs in Release; nodes from other pools are
// skipped.
void GameManager::ForceUnlockAllBoxes() {
    for (int x = 0; x < _Column; ++x)
        for (int y = 0; y < _Row; ++y)
            if (NodeComponent* item = _ItemNode[x][y].Get();
                item && item->GetPoolId() == PoolEnums::PoolId::BaseItemBox)
                item->TouchBusy();
}

// The value is profit per second times the given seconds. Without an EarningManager the hook still
// gets a call, with zero.
void GameManager::GrantMergeReward(double times) {
    EarningManager* earning = EarningManager::Instance();
    double value = earning ? earning->ProfitPerSec() * times : 0;
    int unit = earning ? earning->ProfitUnit() : 0;
    Helper::FixUnit(value, unit);
    BoardHooks::Call(BoardHooks::Shared().UpdateValueReward, value, unit);
}

// Only shows the offer and pays nothing; the sum matches what RewardCoinNormal would grant.
void GameManager::OpenMergeReward() {
    const auto& open = BoardHooks::Shared().MergeReward;
    if (!open) return;
    EarningManager* earning = EarningManager::Instance();
    double value = earning ? earning->ProfitPerSec() * rewardTimes : 0;
    int unit = earning ? earning->ProfitUnit() : 0;
    Helper::FixUnit(value, unit);
    open(value, unit);
}

void GameManager::RewardCoinNormal() {
    GrantMergeReward(rewardTimes);
    // Either condition is enough: level 6 qualifies, while level 5 with item level 6 unlocked does
    // not.
    if (PlayerData::Level > 5 || PlayerData::LastLevelUnlocked >= 7) {
        if (Random::Range(0, 100) >= 76)
            MessageManagerExtension::ShowMessage(this, ApplicationLanguage::Text_description_rest_tip, [] {
                BoardHooks::Call(BoardHooks::Shared().ShowIntertitalsVideo);
            });
    }
}

void GameManager::WatchAdsMergeReward() {
    const BoardHooks& hooks = BoardHooks::Shared();
    if (hooks.IsRewardVideoAvailable && hooks.IsRewardVideoAvailable() && hooks.ExecuteRewardAds) {
        // The ad may end after the board is gone, so the callback holds a Ref and then pays
        // nothing.
        Ref<GameManager> self(this);
        hooks.ExecuteRewardAds([self] {
            if (GameManager* board = self.Get()) board->RewardCoinFromAds();
        });
    } else {
        BoardHooks::Call(hooks.RefreshRewardVideo);
    }
}

void GameManager::RewardCoinFromAds() {
    GrantMergeReward(rewardTimes * 6.0);
    BoardHooks::Call(BoardHooks::Shared().MergeRewardDisableHud);
}

void GameManager::RewardCoinFromDiamond() {
    // An exact balance is enough, since a difference of 0 is not negative.
    if (PlayerData::Diamonds - diamondPayForReward < 0) {
        if (ApplicationManager* app = ApplicationManager::Instance()) app->AlertNoDiamond();
        return;
    }
    PlayerData::Diamonds -= diamondPayForReward;
    PlayerData::SaveDiamonds();
    ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUIDiamonds);
    RewardCoinFromAds();
}

}  // namespace mm
