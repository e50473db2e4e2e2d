#pragma once
// Diamond prices of the car levels in the shop's diamond window.

#include "src/data/TableLookup.h"

#include <vector>

namespace mm {

class ItemDiamondPrices {
public:
    struct Row {
        int Level = 0;
        int Price = 0;
    };
    std::vector<Row> _ItemDiamondProperties;

    // -1 for a level without a row.
    int GetPrice(int level) const {
        const Row* row = FindFirst(_ItemDiamondProperties, [&](const Row& r) { return r.Level == level; });
        return row ? row->Price : -1;
    }
};

}  // namespace mm
