// Track places, cars restored onto the track, calling cars back, and the path-level payout.
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "src/board/BasePlaneComponent.h"
#include "src/board/BasePlaneMoving.h"
#include "src/board/BoardHooks.h"
#include "src/board/EarningManager.h"
#include "src/board/GameActionManager.h"
#include "src/board/GameManager.h"
#include "src/data/PlayerData.h"
#include "src/pool/PoolExtension.h"
#include "src/shell/ActionManagerExtension.h"
#include "src/shell/Helper.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace mm {

// Both halves must hold: the point lies strictly inside the rectangle centred on _PositionLine
// (depth is ignored, a point exactly on the edge fails), and a track place is free. With 5 of 5
// places taken even the centre is refused.
bool GameManager::IsSetItemForMinerGold(const glm::vec3& position) const {
    return std::abs(position.x - _PositionLine.x) < _WidthLine / 2 &&
           std::abs(position.y - _PositionLine.y) < _HeightLine / 2 && _MaxBaseActive > _NumberBaseActive;
}

// The order matters: InstanceBaseActive sets _MaxBaseActive and makes the markers that
// UpdateBaseActiveForEarning then paints. That repaint also saves a count of zero, which stands
// until cars are counted in again.
void GameManager::InitBaseActive() {
    _RendererBaseActive.clear();
    _NumberBaseActive = 0;
    InstanceBaseActive();
    UpdateBaseActiveForEarning();
}

// Only the markers still lacking are created, so it can run again after the limit has grown; old
// and new markers are then all laid out afresh.
void GameManager::InstanceBaseActive() {
    _MaxBaseActive = _LevelData ? _LevelData->GetMaxItemInPlayWithLevel(PlayerData::Level) : 0;
    Transform* parent = _TransformLine ? _TransformLine : GetTransform();
    while (static_cast<int>(_RendererBaseActive.size()) < _MaxBaseActive) {
        BoardPicture* marker = CreateBoardPicture("BaseActive", parent);
        marker->sprite = _SpriteBaseDeActive;
        _RendererBaseActive.push_back(marker);
    }
    float n = static_cast<float>(_RendererBaseActive.size());
    float offH = _OffsetHeightSpriteBaseActive, offD = _OffsetDistanceEachBase;
    // Row i sits one marker height plus one gap above row i - 1. With n = 4, offH = 1 and offD =
    // 0.5 the rows land at -2.5, -1, 0.5 and 2, and the text takes the next slot, height(4) = 3.5.
    auto height = [&](float i) { return (offH + offD) * i - (n * 0.5f * offH + offD); };
    for (size_t i = 0; i < _RendererBaseActive.size(); ++i)
        _RendererBaseActive[i]->GetTransform()->SetLocalPosition({0, height(static_cast<float>(i)), 0});
    if (_TextBaseActive) _TextBaseActive->GetTransform()->SetLocalPosition({0, height(n), 0});
}

void GameManager::UpdateBaseActiveForEarning() {
    Color color = _EquipmentImage ? _EquipmentImage->GetColor(EquipmentEnums::AbilityId::IncreaseEarnCoins, 1)
                                  : Color::White();
    for (int i = 0; i < _MaxBaseActive && i < static_cast<int>(_RendererBaseActive.size()); ++i) {
        BoardPicture* marker = _RendererBaseActive[static_cast<size_t>(i)];
        const Picture& sprite = i < _NumberBaseActive ? _SpriteBaseActive : _SpriteBaseDeActive;
        // The appear effect plays only where the picture changes, so a repaint for a new colour or
        // an unchanged count does not make every marker pop.
        if (marker->sprite != sprite) {
            marker->sprite = sprite;
            FxAppear(marker->GetTransform(), nullptr);
        }
        marker->color = color;
    }
    if (_TextBaseActive) {
        _TextBaseActive->text = fmt::format("{}/{}", _NumberBaseActive, _MaxBaseActive);
        _TextBaseActive->color = color;
    }
    if (_EndLineRenderer) _EndLineRenderer->color = color;
    // Saving here keeps the stored count in step with the shown one, so callers that change
    // _NumberBaseActive need only call this method.
    PlayerData::SaveTotalItemMoving(_NumberBaseActive);
}

void GameManager::MinusBaseActive() {
    _NumberBaseActive = std::max(0, _NumberBaseActive - 1);
    UpdateBaseActiveForEarning();
}

// Expects the parked cars to be in _ItemNode already. A cell whose saved value is -1, or that
// holds no car, is passed over.
void GameManager::LoadBaseMoving() {
    ForEachUsableCell([this](int x, int y) {
        auto* car = dynamic_cast<BasePlaneComponent*>(_ItemNode[x][y].Get());
        if (PlayerData::LoadItemMoving(x, y) == -1 || !car) return;
        Transform* pooled = PoolExtension::GetPool(PoolEnums::PoolId::BaseItemMoving, true);
        BasePlaneMoving* moving = pooled ? pooled->GetGameObject()->GetComponent<BasePlaneMoving>() : nullptr;
        // Leaving before the count goes up keeps the car parked and usable when the pool has no
        // driving copy to give.
        if (!moving) return;
        ++_NumberBaseActive;
        UpdateBaseActiveForEarning();
        SetEnableNodeIconBack(x, y);
        SetEnableNodeIconItem(car->GetLevel(), x, y);
        car->SetDisable();
        car->SetBusy(true);
        car->SetPlaneMoving(moving);
        moving->SetItemData(
            car->GetItemNodeData(),
            _BaseMovingItemImage ? _BaseMovingItemImage->GetSpriteWithLevel(car->GetLevel()) : NoPicture());
        // The copy gets its data before it registers. RegisterMoving treats a negative start index
        // as a random waypoint and delay, which spreads restored cars out.
        moving->Register(-1);
    });
}

void GameManager::LoadRevenueOffline() {
    EarningManager* earning = EarningManager::Instance();
    const auto& offline = BoardHooks::Shared().EnableOfflineProfit;
    if (earning && offline) offline(earning->ProfitPerSec(), earning->ProfitUnit());
}

// _IsReady stays false for the whole drive home and turns true in the completion callback.
void GameManager::SetItemBackToNode(int indexX, int indexY, BasePlaneMoving* basePlaneMoving,
                                    NodeComponent* nodeComponent) {
    _IsReady = false;
    glm::vec3 home = GetPositionWithIndex(indexX, indexY);
    Ref<GameManager> self(this);
    Ref<BasePlaneMoving> moving(basePlaneMoving);
    Ref<NodeComponent> node(nodeComponent);
    Transform* driving = basePlaneMoving->GetTransform();
    // Finishes whatever tween still runs on this transform, so that it does not pull against the
    // move home.
    Tweens::Complete(driving);
    Tweens::Move(driving, home, kBackToNodeSeconds).OnComplete([self, moving, node, home, indexX, indexY] {
        // The board, the car and its copy may each be gone when the move ends, so each is looked
        // up again and handled on its own.
        if (GameManager* board = self.Get()) {
            board->SetDisableNodeIconBack(indexX, indexY);
            board->SetDisableNodeIconItem(indexX, indexY);
            board->_IsReady = true;
        }
        if (NodeComponent* car = node.Get()) {
            car->SetEnable();
            car->SetBusy(false);
            car->SetPosition(home);
        }
        if (BasePlaneMoving* copy = moving.Get()) copy->ReturnToPools();
    });
}

// Reaches the same end state as SetItemBackToNode at once, without a tween and without touching
// _IsReady.
void GameManager::SetItemBackToNodeFlight(int indexX, int indexY, BasePlaneMoving* basePlaneMoving,
                                          NodeComponent* nodeComponent) {
    glm::vec3 home = GetPositionWithIndex(indexX, indexY);
    SetDisableNodeIconBack(indexX, indexY);
    SetDisableNodeIconItem(indexX, indexY);
    nodeComponent->SetEnable();
    nodeComponent->SetBusy(false);
    nodeComponent->SetPosition(home);
    basePlaneMoving->ReturnToPools();
}

// Pays only after OpenParkingCarMode has set HasParkingTime. A score of 12 gives 120 below
// kBestScoreHighLevel and 1200 from that level on; a missing score counts as 1.
void GameManager::CalculateFlightTimeEarning() {
    if (!PlayerData::HasParkingTime) return;
    int n = PlayerPrefs::GetInt("bestScore", 1);
    double amount = static_cast<double>(n) * (PlayerData::Level < kBestScoreHighLevel ? 10 : 100);
    // Paid and the score reset in one frame; the coins' flight only shows them arriving.
    Helper::AddValue(PlayerData::Coins, PlayerData::CoinUnit, amount, 1);
    PlayerData::SaveCoins();
    Ref<GameManager> self(this);
    // Only tells listeners to refresh: the balance is already changed and saved, so the payout
    // does not depend on the effect finishing.
    auto pay = [self] {
        ActionManagerExtension::PostActionEvent(self.Get(), ActionEnums::ActionID::UpdateEarningCoins);
        ActionManagerExtension::PostActionEvent(self.Get(), ActionEnums::ActionID::RefreshUICoins);
    };
    const auto& hubCoins = BoardHooks::Shared().GetPositionHubCoins;
    if (GameActionManager* actions = GameActionManager::Instance())
        actions->InstanceFxCoins(glm::vec3(0), hubCoins ? hubCoins() : glm::vec3(0), 10, pay);
    else
        pay();
    PlayerPrefs::SetInt("bestScore", 1);
    PlayerData::HasParkingTime = false;
}

}  // namespace mm
