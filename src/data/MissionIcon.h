/*
 * Maps a mission kind to its picture through a table of rows; a kind without a row gets the shared
 * empty picture.
 */
#pragma once
// Mission pictures by mission kind.

#include "src/data/MissionEnums.h"
#include "src/data/Picture.h"
#include "src/data/TableLookup.h"

#include <vector>

namespace mm {

class MissionIcon {
public:
    struct Row {
        MissionEnums::MissionId MissionId = MissionEnums::MissionId::None;
        Picture Icon;
    };
    std::vector<Row> _MissionIconProperties;

    // The reference lives only as long as the matched row.
    const Picture& GetIcon(MissionEnums::MissionId id) const {
        const Row* row = FindFirst(_MissionIconProperties, [&](const Row& r) { return r.MissionId == id; });
        return row ? row->Icon : NoPicture();
    }
};

}  // namespace mm
