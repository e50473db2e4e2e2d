/*
 * Answers questions about the player level table, where a missing level gets a fixed default for
 * experience but the last row's values for the item limits.
 */
#include "src/data/LevelData.h"

#include "src/data/TableLookup.h"

#include <algorithm>

namespace mm {

int LevelData::GetMaxLevel() const {
    int best = 0;
    for (const LevelProperty& p : _LevelProperties) best = std::max(best, p.Level);
    return best;
}

int LevelData::GetExpWithLevel(int level) const {
    const LevelProperty* found = FindFirst(_LevelProperties, [&](const auto& p) { return p.Level == level; });
    return found ? found->LevelUpExp : DefaultLevelUpExp;
}

const LevelProperty& LevelData::RowOrLast(int level) const {
    const LevelProperty* found = FindFirst(_LevelProperties, [&](const auto& p) { return p.Level == level; });
    if (found) return *found;
    // Static because the method returns a reference, which must stay valid when the table has no
    // row to offer.
    static const LevelProperty none;
    // Last by position, not by greatest Level; a level below the first row lands here too.
    return _LevelProperties.empty() ? none : _LevelProperties.back();
}

int LevelData::GetMaxItemWithLevel(int level) const {
    return RowOrLast(level).MaxItem;
}

int LevelData::GetMaxItemInPlayWithLevel(int level) const {
    return RowOrLast(level).MaxItemInPlay;
}

}  // namespace mm
