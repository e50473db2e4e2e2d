#pragma once
// BasePlaneComponent: a car parked in a cell (pool BaseItemGrid). While its copy drives the track
// it stays in its cell, hidden and busy; a tap brings the copy back.
#include "src/board/BoardPicture.h"
#include "src/board/NodeComponent.h"
#include "src/data/ItemNodeImage.h"

#include "engine/core/Object.h"

namespace mm {

class BasePlaneMoving;

class BasePlaneComponent : public NodeComponent {
public:
    const ItemNodeImage* _ItemNodeImage = nullptr;
    BoardPicture* _RendererItem = nullptr;
    // Its copy is driving the track.
    bool IsMinerGold = false;

    void Awake() override;

    NodeComponent* Init(const ItemNodeData* data) override;
    void SetBusy(bool b) override { IsMinerGold = b; }
    bool IsBusy() const override { return IsMinerGold; }
    void SetEnable() override { _RendererItem->SetShown(true); }
    void SetDisable() override { _RendererItem->SetShown(false); }
    void TouchBusy() override;
    void FlightTouchBusy() override;

    void SetPlaneMoving(BasePlaneMoving* moving);
    BasePlaneMoving* GetPlaneMoving() const;
    bool IsShown() const { return _RendererItem->IsShown(); }

private:
    Ref<BasePlaneMoving> _BasePlaneMoving;
};

}  // namespace mm
