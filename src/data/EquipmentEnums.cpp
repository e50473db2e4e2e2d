/*
 * Converts between ability ids and their text keys, using the id as the index into EquipmentKey.
 */
#include "src/data/EquipmentEnums.h"

namespace mm {

std::string_view EquipmentEnums::GetKey(AbilityId id) {
    // A negative id becomes a huge unsigned index, so the single upper bound check rejects it too.
    const auto index = static_cast<size_t>(id);
    return index < EquipmentKey.size() ? EquipmentKey[index] : std::string_view{};
}

EquipmentEnums::AbilityId EquipmentEnums::GetId(std::string_view key) {
    for (size_t i = 0; i < EquipmentKey.size(); ++i) {
        if (EquipmentKey[i] == key) return static_cast<AbilityId>(i);
    }
    return AbilityId::None;
}

}  // namespace mm
