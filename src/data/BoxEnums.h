#pragma once
// Kinds of reward box that drop onto the board; each has its own picture.

#include <array>
#include <string_view>

namespace mm {

struct BoxEnums {
    enum class BoxId : int { RandomBox = 0, RewardBox = 1, ShopBox = 2 };
    static constexpr std::array<std::string_view, 3> Names{"RandomBox", "RewardBox", "ShopBox"};
};

}  // namespace mm
