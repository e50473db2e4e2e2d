/*
 * Maps a reward kind to its picture through a table of rows; a kind without a row gets the shared
 * empty picture.
 */
#pragma once
// Reward pictures by reward kind.

#include "src/data/Picture.h"
#include "src/data/RewardEnums.h"
#include "src/data/TableLookup.h"

#include <vector>

namespace mm {

class RewardIcon {
public:
    struct Row {
        RewardEnums::RewardId Id = RewardEnums::RewardId::Diamonds;
        Picture Icon;
    };
    std::vector<Row> _RewardIconProperties;

    // The reference lives only as long as the matched row.
    const Picture& GetIcon(RewardEnums::RewardId id) const {
        const Row* row = FindFirst(_RewardIconProperties, [&](const Row& r) { return r.Id == id; });
        return row ? row->Icon : NoPicture();
    }
};

}  // namespace mm
