/*
 * Puts a car's copy on the track and counts its income, and later undoes both. SetItemData has to
 * come before Register, which does nothing without data, and UnRegister uses the same data to take
 * the income out again. Both ask for the profit text last, once the totals have changed.
 */
#include "src/board/BasePlaneMoving.h"

#include "src/board/BoardHooks.h"
#include "src/board/EarningManager.h"
#include "src/board/GameMovingManager.h"
#include "src/pool/PoolExtension.h"

namespace mm {

void BasePlaneMoving::Awake() {
    if (!_RendererItem) _RendererItem = CreateBoardPicture("Renderer", GetTransform());
    if (!_FxRunLine) {
        _FxRunLine = CreateBoardPicture("FxRunLine", GetTransform());
        _FxRunLine->SetShown(false);
    }
    // Kept so SetItemData can add the level to a fixed base: a reused copy going from level 3 to 5
    // gets base + 5, not base + 8.
    _SortingOrderDefault = _RendererItem->sortingOrder;
}

void BasePlaneMoving::SetItemData(const ItemNodeData* itemNodeData, const Picture& spriteIcon) {
    _ItemNodeData = itemNodeData;
    _RendererItem->sprite = spriteIcon;
    _RendererItem->SetShown(true);
    _RendererItem->sortingOrder = _SortingOrderDefault + (itemNodeData ? itemNodeData->Level : 0);
}

void BasePlaneMoving::Register(int indexPoint) {
    if (!_ItemNodeData) return;
    if (GameMovingManager* track = GameMovingManager::Instance())
        track->RegisterMoving(this, _ItemNodeData, indexPoint, _ItemNodeData->PerCircleTime);
    if (EarningManager* earning = EarningManager::Instance()) earning->RegisterData(_ItemNodeData);
    BoardHooks::Call(BoardHooks::Shared().UpdateTextProfitPerSec);
}

// Stop lands here too. The track is told even without data; the income part needs it.
void BasePlaneMoving::UnRegister() {
    if (GameMovingManager* track = GameMovingManager::Instance()) track->UnRegisterMoving(this);
    if (EarningManager* earning = EarningManager::Instance(); earning && _ItemNodeData)
        earning->UnRegisterData(_ItemNodeData);
    BoardHooks::Call(BoardHooks::Shared().UpdateTextProfitPerSec);
}

void BasePlaneMoving::EnableFx() {
    if (_ColorData && _ItemNodeData) _FxRunLine->color = _ColorData->GetColor(_ItemNodeData->Level);
    _FxRunLine->SetShown(true);
}

void BasePlaneMoving::DisableFx() {
    _FxRunLine->SetShown(false);
}

void BasePlaneMoving::ReturnToPools() {
    PoolExtension::SetPool(_PoolId, GetTransform());
}

}  // namespace mm
