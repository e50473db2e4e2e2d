#pragma once
// What the bonus car may offer, with weights.

#include "src/data/BonusEnums.h"
#include "src/data/Picture.h"

#include <vector>

namespace mm {

struct BonusProperty {
    BonusEnums::BonusId BonusId = BonusEnums::BonusId::None;
    int quantity = 0;
    Picture Icon;
    // Weight in the draw.
    int Percents = 0;
};

class BonusData {
public:
    using BonusId = BonusEnums::BonusId;

    std::vector<BonusProperty> _BonusProperties;

    // Weighted draw that stops at the first running sum >= r; a uniformly drawn row when none
    // qualifies (a default row for an empty table).
    BonusId GetRandomBonus() const;
    // The first row with that id; a uniformly drawn row's quantity when none has it.
    int GetQuantity(BonusId id) const;
    const Picture& GetIcon(BonusId id) const;

private:
    const BonusProperty* Find(BonusId id) const;
    const BonusProperty& AnyRow() const;
};

}  // namespace mm
