/*
 * Ties each ability to its HUD picture and each display position to its ability. The loader keeps
 * the rows in file order, so GetId reads them by position while GetIcon searches them by id.
 */
#pragma once
// The HUD's ability icons, in display order.

#include "src/data/EquipmentEnums.h"
#include "src/data/Picture.h"
#include "src/data/TableLookup.h"

#include <vector>

namespace mm {

class EquipmentIconData {
public:
    using AbilityId = EquipmentEnums::AbilityId;
    struct Row {
        AbilityId Id = AbilityId::None;
        Picture Icon;
    };
    std::vector<Row> _EquipmentIconProperties;

    const Picture& GetIcon(AbilityId id) const {
        const Row* row = FindFirst(_EquipmentIconProperties, [&](const Row& r) { return r.Id == id; });
        return row ? row->Icon : NoPicture();
    }
    // None outside the table.
    AbilityId GetId(int index) const {
        // The range test runs first, so a negative index never reaches the size_t cast.
        return index >= 0 && index < GetSize() ? _EquipmentIconProperties[static_cast<size_t>(index)].Id
                                               : AbilityId::None;
    }
    int GetSize() const { return static_cast<int>(_EquipmentIconProperties.size()); }
};

}  // namespace mm
