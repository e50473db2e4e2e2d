/*
 * Keeps a board object's car data, id and cell coordinates, with setters that return the object
 * for chaining; SetIndex only records the cell and does not move the object.
 */
#include "src/board/NodeComponent.h"

#include "engine/core/Transform.h"

namespace mm {

NodeComponent* NodeComponent::Init(const ItemNodeData* item_node_data) {
    _ItemNodeData = item_node_data;
    _IndexId = static_cast<int>(InstanceId());
    return this;
}

NodeComponent* NodeComponent::SetPosition(const glm::vec3& position) {
    GetTransform()->SetPosition(position);
    return this;
}

glm::vec3 NodeComponent::GetPosition() const {
    return GetTransform()->Position();
}

NodeComponent* NodeComponent::SetIndex(int xColumn, int yRow) {
    _XColumn = xColumn;
    _YRow = yRow;
    return this;
}

}  // namespace mm
