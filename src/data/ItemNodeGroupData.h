#pragma once
// All car levels, in table order.

#include "src/data/ItemNodeData.h"

#include <vector>

namespace mm {

class ItemNodeGroupData {
public:
    std::vector<ItemNodeData> _ItemNodeDatas;

    // The greatest Level, 0 for an empty table.
    int GetMaxLevel() const;
    // The first entry with that Level; a level the table does not hold gives the LAST entry (the top
    // car); nullptr only for an empty table.
    const ItemNodeData* GetDataItemWithLevel(int level) const;
    int GetSize() const { return static_cast<int>(_ItemNodeDatas.size()); }
    // nullptr outside 0 .. size - 1.
    const ItemNodeData* GetDataWithIndex(int index) const;
};

}  // namespace mm
