#pragma once
// NodeComponent: the base of every object on the board (cells, parked cars, boxes, the trash),
// addressed by its cell (column x from the left, row y from the top).
#include "engine/core/Component.h"
#include "src/data/ItemNodeData.h"
#include "src/pool/PoolEnums.h"

#include <glm/vec3.hpp>

namespace mm {

class NodeComponent : public Component {
public:
    // Stores the car data (null for a cell) and the instance number.
    virtual NodeComponent* Init(const ItemNodeData* item_node_data);
    virtual void TouchBusy() {}
    virtual void FlightTouchBusy() {}
    virtual void SetEnable() {}
    virtual NodeComponent* SetPosition(const glm::vec3& position);
    virtual void SetDisable() {}
    virtual void SetBusy(bool isBusy) {}
    // Busy items are never dragged: everything but the trash, unless a kind says otherwise.
    virtual bool IsBusy() const { return _PoolId != PoolEnums::PoolId::Trash; }

    glm::vec3 GetPosition() const;
    NodeComponent* SetIndex(int xColumn, int yRow);
    int GetIndexX() const { return _XColumn; }
    int GetIndexY() const { return _YRow; }
    // -1 without car data.
    int GetLevel() const { return _ItemNodeData ? _ItemNodeData->Level : -1; }
    int GetExp() const { return _ItemNodeData ? _ItemNodeData->Exp : 0; }
    int GetId() const { return _IndexId; }
    PoolEnums::PoolId GetPoolId() const { return _PoolId; }
    void SetPoolId(PoolEnums::PoolId id) { _PoolId = id; }
    const ItemNodeData* GetItemNodeData() const { return _ItemNodeData; }

    bool WantsUpdate() const override { return false; }

protected:
    PoolEnums::PoolId _PoolId = PoolEnums::PoolId::None;
    const ItemNodeData* _ItemNodeData = nullptr;
    int _IndexId = -1;
    int _XColumn = 0;
    int _YRow = 0;
};

}  // namespace mm
