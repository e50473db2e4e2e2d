/*
 * Answers the shop's questions about a car level through one shared lookup, replacing a missing
 * row with placeholder values so that callers never handle a null pointer.
 */
#include "src/data/ItemShopDetail.h"

#include "src/data/TableLookup.h"

namespace mm {

namespace {
const char* const UnknownName = "????";
}

const ItemShopProperty* ItemShopDetail::Find(int level) const {
    return FindFirst(_ItemShopProperties, [&](const ItemShopProperty& p) { return p.Level == level; });
}

ItemShopProperty ItemShopDetail::GetItem(int level) const {
    if (const ItemShopProperty* found = Find(level)) return *found;
    return {-1, UnknownName, 0, 0};
}

float ItemShopDetail::GetSpeed(int level) const {
    const ItemShopProperty* found = Find(level);
    return found ? found->Speed : 0;
}

float ItemShopDetail::GetEarning(int level) const {
    const ItemShopProperty* found = Find(level);
    return found ? found->Earning : 0;
}

std::string ItemShopDetail::GetName(int level) const {
    const ItemShopProperty* found = Find(level);
    // The branches differ in type, so both become a std::string, a copy that doesn't depend on the
    // table.
    return found ? found->Name : UnknownName;
}

}  // namespace mm
