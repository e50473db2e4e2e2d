#pragma once
// Player levels: experience to leave each level, usable board cells and track places.

#include <vector>

namespace mm {

struct LevelProperty {
    int Level = 0;
    // Experience needed to leave this level.
    int LevelUpExp = 0;
    // Usable board cells at this level.
    int MaxItem = 0;
    // Track places at this level.
    int MaxItemInPlay = 0;
};

class LevelData {
public:
    // Experience asked for a level that has no row.
    static constexpr int DefaultLevelUpExp = 5000;

    std::vector<LevelProperty> _LevelProperties;

    // The greatest Level, 0 for an empty table.
    int GetMaxLevel() const;
    int GetExpWithLevel(int level) const;
    // A level without a row takes the LAST row's value (0 for an empty table).
    int GetMaxItemWithLevel(int level) const;
    int GetMaxItemInPlayWithLevel(int level) const;
    int GetSize() const { return static_cast<int>(_LevelProperties.size()); }

private:
    const LevelProperty& RowOrLast(int level) const;
};

}  // namespace mm
