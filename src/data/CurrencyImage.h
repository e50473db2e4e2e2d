/*
 * Finds a currency's icon by searching the rows in order, so a later row with the same id is never
 * reached. A currency without a row yields NoPicture() instead of a null.
 */
#pragma once
// Currency icons.

#include "src/data/CurrencyEnums.h"
#include "src/data/Picture.h"
#include "src/data/TableLookup.h"

#include <vector>

namespace mm {

class CurrencyImage {
public:
    struct Row {
        CurrencyEnums::CurrencyId CurrencyId = CurrencyEnums::CurrencyId::Cash;
        Picture IconCurrency;
    };
    std::vector<Row> _CurrencyProperties;

    const Picture& GetIconCurrency(CurrencyEnums::CurrencyId id) const {
        const Row* row = FindFirst(_CurrencyProperties, [&](const Row& r) { return r.CurrencyId == id; });
        return row ? row->IconCurrency : NoPicture();
    }
};

}  // namespace mm
