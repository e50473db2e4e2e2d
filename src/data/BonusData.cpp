/*
 * Looks bonuses up in one table, by id or by weighted draw. An id without a row gives a random
 * row's quantity but the shared empty picture, so a missing row shows in the icon alone.
 */
#include "src/data/BonusData.h"

#include "src/data/TableLookup.h"

namespace mm {

const BonusProperty* BonusData::Find(BonusId id) const {
    return FindFirst(_BonusProperties, [&](const BonusProperty& p) { return p.BonusId == id; });
}

const BonusProperty& BonusData::AnyRow() const {
    // Static because the function returns a reference, which must outlive the call when the table
    // is empty.
    static const BonusProperty none;
    if (_BonusProperties.empty()) return none;
    return _BonusProperties[static_cast<size_t>(Random::Range(0, static_cast<int>(_BonusProperties.size())))];
}

BonusData::BonusId BonusData::GetRandomBonus() const {
    const int index = DrawWeightedIndex(
        _BonusProperties, [](const BonusProperty& p) { return p.Percents; }, DrawStop::AtOrAbove);
    return index >= 0 ? _BonusProperties[static_cast<size_t>(index)].BonusId : AnyRow().BonusId;
}

int BonusData::GetQuantity(BonusId id) const {
    const BonusProperty* found = Find(id);
    return found ? found->quantity : AnyRow().quantity;
}

const Picture& BonusData::GetIcon(BonusId id) const {
    const BonusProperty* found = Find(id);
    return found ? found->Icon : NoPicture();
}

}  // namespace mm
