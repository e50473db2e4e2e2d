/*
 * Looks up car levels by level or by position, scanning the table on each call. Returned pointers
 * point into the vector, so adding rows can invalidate them.
 */
#include "src/data/ItemNodeGroupData.h"

#include "src/data/TableLookup.h"

#include <algorithm>

namespace mm {

int ItemNodeGroupData::GetMaxLevel() const {
    int best = 0;
    for (const ItemNodeData& data : _ItemNodeDatas) best = std::max(best, data.Level);
    return best;
}

const ItemNodeData* ItemNodeGroupData::GetDataItemWithLevel(int level) const {
    if (const ItemNodeData* found =
            FindFirst(_ItemNodeDatas, [&](const auto& d) { return d.Level == level; })) {
        return found;
    }
    // With cars 1 to 30, asking for level 31 gives car 30, and so does 0.
    return _ItemNodeDatas.empty() ? nullptr : &_ItemNodeDatas.back();
}

const ItemNodeData* ItemNodeGroupData::GetDataWithIndex(int index) const {
    if (index < 0 || index >= GetSize()) return nullptr;
    return &_ItemNodeDatas[static_cast<size_t>(index)];
}

}  // namespace mm
