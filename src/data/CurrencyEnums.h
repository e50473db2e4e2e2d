#pragma once
// Currencies a shop row can be sold in.

#include <array>
#include <string_view>

namespace mm {

struct CurrencyEnums {
    enum class CurrencyId : int { Diamonds = 0, Coca = 1, Cash = 2, Ads = 3, Lock = 4 };
    // Names as written in the data files, index = id.
    static constexpr std::array<std::string_view, 5> Names{"Diamonds", "Coca", "Cash", "Ads", "Lock"};
};

}  // namespace mm
