#pragma once
// One level of one equipment ability, as the shop sells it.

#include "src/data/CurrencyEnums.h"
#include "src/data/EquipmentEnums.h"

#include <string>

namespace mm {

struct EquipmentData {
    int Id = 0;
    std::string Name;
    EquipmentEnums::AbilityId AbilityId = EquipmentEnums::AbilityId::None;
    CurrencyEnums::CurrencyId CurrencyId = CurrencyEnums::CurrencyId::Cash;
    // The ability's fraction at this level, 0.1 = 10 %.
    float Value = 0;
    float Price = 0;
    int PriceUnit = 0;
    int Level = 0;
};

}  // namespace mm
