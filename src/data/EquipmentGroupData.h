#pragma once
// The equipment levels of all abilities, in table order.

#include "src/data/EquipmentData.h"

#include <vector>

namespace mm {

class EquipmentGroupData {
public:
    std::vector<EquipmentData> _EquipmentData;

    // nullptr when no entry matches.
    const EquipmentData* GetDataItemWithLevel(int level) const;
    const EquipmentData* GetDataItemWithLevelAndID(int level, EquipmentEnums::AbilityId id) const;
    int GetSize() const { return static_cast<int>(_EquipmentData.size()); }
    const EquipmentData* GetDataWithIndex(int index) const;
};

}  // namespace mm
