/*
 * Looks up equipment rows by level, by level and ability, or by position. Each lookup returns a
 * pointer into the table, or null when nothing fits, so changing the table can invalidate it.
 */
#include "src/data/EquipmentGroupData.h"

#include "src/data/TableLookup.h"

namespace mm {

// Ignores the ability: if several share a level, the first row wins.
const EquipmentData* EquipmentGroupData::GetDataItemWithLevel(int level) const {
    return FindFirst(_EquipmentData, [&](const EquipmentData& d) { return d.Level == level; });
}

const EquipmentData* EquipmentGroupData::GetDataItemWithLevelAndID(int level,
                                                                   EquipmentEnums::AbilityId id) const {
    return FindFirst(_EquipmentData,
                     [&](const EquipmentData& d) { return d.Level == level && d.AbilityId == id; });
}

const EquipmentData* EquipmentGroupData::GetDataWithIndex(int index) const {
    if (index < 0 || index >= GetSize()) return nullptr;
    return &_EquipmentData[static_cast<size_t>(index)];
}

}  // namespace mm
