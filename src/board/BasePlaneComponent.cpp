/*
 * Shows a car in its cell and links it to the copy on the track. Init picks the picture for the
 * level, SetPlaneMoving stores the copy, and the two touch methods take that copy off the track,
 * hand it to the board and drop the link, so a second touch finds nothing to do.
 */
#include "src/board/BasePlaneComponent.h"

#include "src/board/BasePlaneMoving.h"
#include "src/board/GameManager.h"
#include "src/data/PlayerData.h"

#include <fmt/format.h>

namespace mm {

void BasePlaneComponent::Awake() {
    if (!_RendererItem) _RendererItem = CreateBoardPicture("Renderer", GetTransform());
}

NodeComponent* BasePlaneComponent::Init(const ItemNodeData* data) {
    if (_RendererItem && _ItemNodeImage && data) {
        _RendererItem->sprite = _ItemNodeImage->GetSpriteWithLevel(data->Level);
        GetGameObject()->SetName(fmt::format("BasePlane-{}", data->Level));
    }
    // Runs even when no picture could be set, so the base class still gets the data, null
    // included.
    return NodeComponent::Init(data);
}

void BasePlaneComponent::SetPlaneMoving(BasePlaneMoving* moving) {
    _BasePlaneMoving = moving;
}

BasePlaneMoving* BasePlaneComponent::GetPlaneMoving() const {
    return _BasePlaneMoving.Get();
}

void BasePlaneComponent::TouchBusy() {
    BasePlaneMoving* moving = _BasePlaneMoving.Get();
    if (!moving) return;
    moving->UnRegister();
    if (GameManager* board = GameManager::Instance()) {
        board->SetItemBackToNode(_XColumn, _YRow, moving, this);
        board->MinusBaseActive();
    }
    PlayerData::SaveItemMoving(-1, _XColumn, _YRow);
    _BasePlaneMoving = nullptr;
}

// Unlike TouchBusy, makes no call here to lower the active count or save the moving slot.
void BasePlaneComponent::FlightTouchBusy() {
    BasePlaneMoving* moving = _BasePlaneMoving.Get();
    if (!moving) return;
    moving->UnRegister();
    if (GameManager* board = GameManager::Instance())
        board->SetItemBackToNodeFlight(_XColumn, _YRow, moving, this);
    _BasePlaneMoving = nullptr;
}

}  // namespace mm
