/*
 * Draws a car level for a random box from the player level's row, tracking the highest row during
 * the same scan as a fallback.
 */
#include "src/data/RandomReward.h"

#include "src/data/TableLookup.h"

namespace mm {

namespace {

constexpr int FallbackItemLevel = 1;

// -1 when the row has no weight.
int Draw(const RandomRewardProperty& row) {
    const int index = DrawWeightedIndex(
        row.Details, [](const RandomRewardDetails& d) { return d.Percent; }, DrawStop::Above);
    return index >= 0 ? row.Details[static_cast<size_t>(index)].ItemLevel : -1;
}

}  // namespace

int RandomReward::GetRandomItemLevel(int level) const {
    int greatestLevel = 0;
    const RandomRewardProperty* greatestRow = nullptr;
    for (const RandomRewardProperty& row : _RewardProperties) {
        if (row.Level > greatestLevel) {
            greatestLevel = row.Level;
            greatestRow = &row;
        }
        if (row.Level == level) {
            const int drawn = Draw(row);
            // A failed draw doesn't end the scan, so a later row with the same level still gets a
            // chance.
            if (drawn >= 0) return drawn;
        }
    }
    // With rows 1, 2 and 5, level 3 gives the fallback, while level 7 draws from row 5.
    if (greatestLevel >= level || greatestRow == nullptr) return FallbackItemLevel;
    const int drawn = Draw(*greatestRow);
    return drawn >= 0 ? drawn : FallbackItemLevel;
}

}  // namespace mm
