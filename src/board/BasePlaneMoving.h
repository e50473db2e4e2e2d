#pragma once
// BasePlaneMoving: a parked car's copy driving laps on the track (pool BaseItemMoving).
#include "engine/core/Component.h"
#include "src/board/BoardPicture.h"
#include "src/board/IMoving.h"
#include "src/data/ColorData.h"
#include "src/data/ItemNodeData.h"
#include "src/pool/PoolEnums.h"

namespace mm {

class BasePlaneMoving : public Component, public IMoving {
public:
    const ItemNodeData* _ItemNodeData = nullptr;
    PoolEnums::PoolId _PoolId = PoolEnums::PoolId::BaseItemMoving;
    BoardPicture* _RendererItem = nullptr;
    // The trail shown during a speed-up: active while it plays, tinted per car level.
    BoardPicture* _FxRunLine = nullptr;
    const ColorData* _ColorData = nullptr;

    void Awake() override;

    void SetItemData(const ItemNodeData* itemNodeData, const Picture& spriteIcon);
    void Register(int indexPoint) override;
    void Stop() override { UnRegister(); }
    void UnRegister() override;
    void EnableFx() override;
    void DisableFx() override;
    Transform* GetTransform() const override { return Component::GetTransform(); }
    void ReturnToPools();

    bool IsFxPlaying() const { return _FxRunLine->IsShown(); }
    bool WantsUpdate() const override { return false; }

private:
    int _SortingOrderDefault = 0;
};

}  // namespace mm
