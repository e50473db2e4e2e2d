#pragma once
// NodeGridComponent: one parking cell. It shows the picture of its car while that car drives the
// track (and while it is dragged), a marker that the car is out, and the merge-candidate outline.
#include "src/board/BoardPicture.h"
#include "src/board/INodeGrid.h"
#include "src/board/NodeComponent.h"
#include "src/data/ItemNodeImage.h"

namespace mm {

class NodeGridComponent : public NodeComponent, public INodeGrid {
public:
    const ItemNodeImage* _ItemNodeImage = nullptr;
    BoardPicture* _SpriteRendererIcon = nullptr;
    Transform* _TransformIconBack = nullptr;
    Transform* _TransformOutlineSelect = nullptr;

    // Makes the placeholder children that the cell template did not give.
    void Awake() override;

    void EnableIconItem(int level) override;
    void DisableIconItem() override;
    void EnableIconBack() override;
    void DisableIconBack() override;
    void EnableOutline(int instanceId, int level) override;
    void DisableOutline() override;
    void SetInfo(int instanceId, int level) override;
    void SetState(bool isActive) override { _IsActive = isActive; }
    void Enable() override { GetGameObject()->SetActive(true); }
    void Disable() override { GetGameObject()->SetActive(false); }

    bool IsIconItemShown() const { return _SpriteRendererIcon->IsShown(); }
    bool IsIconBackShown() const { return _TransformIconBack->GetGameObject()->ActiveSelf(); }
    bool IsOutlineShown() const { return _TransformOutlineSelect->GetGameObject()->ActiveSelf(); }
    bool IsCellBusy() const { return _IsBusy; }
    bool IsCellActive() const { return _IsActive; }
    int GetInstanceId() const { return _InstanceId; }
    int GetItemLevel() const { return _Level; }

private:
    int _InstanceId = -1;
    int _Level = -1;
    bool _IsBusy = false;
    bool _IsActive = false;
};

}  // namespace mm
