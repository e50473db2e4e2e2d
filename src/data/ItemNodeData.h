#pragma once
// One car level: how it earns on the track, what a merge into it grants and how the shop sells it.

#include "src/data/CurrencyEnums.h"

#include <string>

namespace mm {

struct ItemNodeData {
    std::string Name;
    CurrencyEnums::CurrencyId CurrencyId = CurrencyEnums::CurrencyId::Cash;
    int Level = 0;
    // Seconds one lap of the track takes; a lap pays ProfitPerSec x PerCircleTime.
    float PerCircleTime = 0;
    float ProfitPerSec = 0;
    int ProfitPerSecUnit = 0;
    // Experience granted when a merge produces this level.
    int Exp = 0;
    float Prices = 0;
    int PricesUnit = 0;
    // Price factor per purchase of this level.
    float PricesCoefficient = 1;
    // Start of the shop's diamond-priced window.
    int BuyFromLevel = 0;
};

}  // namespace mm
