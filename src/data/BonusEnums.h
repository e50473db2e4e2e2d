/*
 * An id's value is its index in the name list, so RandomBox = 2 needs its name at position 2.
 */
#pragma once
// What the bonus car offers.

#include <array>
#include <string_view>

namespace mm {

struct BonusEnums {
    enum class BonusId : int { None = 0, X5RewardCoins = 1, RandomBox = 2, FreeDiamonds = 3 };
    static constexpr std::array<std::string_view, 4> Names{"None", "X5RewardCoins", "RandomBox",
                                                           "FreeDiamonds"};
};

}  // namespace mm
