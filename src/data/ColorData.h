#pragma once
// Track trail colour by car level.

#include "engine/render/Color.h"
#include "src/data/TableLookup.h"

#include <vector>

namespace mm {

class ColorData {
public:
    struct Row {
        int Level = 0;
        mm::Color Color;
    };
    std::vector<Row> _ColorProperties;

    // Opaque white for a level without a row.
    mm::Color GetColor(int level) const {
        const Row* row = FindFirst(_ColorProperties, [&](const Row& r) { return r.Level == level; });
        return row ? row->Color : mm::Color::White();
    }
};

}  // namespace mm
