/*
 * Maps a box kind to its picture by a linear search in which the first matching row wins; a kind
 * without a row gets NoPicture(), so callers need no null check.
 */
#pragma once
// Box pictures by kind.

#include "src/data/BoxEnums.h"
#include "src/data/Picture.h"
#include "src/data/TableLookup.h"

#include <vector>

namespace mm {

class BoxData {
public:
    struct Row {
        BoxEnums::BoxId BoxId = BoxEnums::BoxId::RandomBox;
        Picture Icon;
    };
    std::vector<Row> _BoxProperties;

    const Picture& GetIcon(BoxEnums::BoxId id) const {
        const Row* row = FindFirst(_BoxProperties, [&](const Row& r) { return r.BoxId == id; });
        return row ? row->Icon : NoPicture();
    }
};

}  // namespace mm
