#pragma once
// Rewards granted by the wheel of luck and by missions.

#include <array>
#include <string_view>

namespace mm {

struct RewardEnums {
    enum class RewardId : int { X5RewardCoins = 0, Diamonds = 1, SpeedUp = 2, Box = 3, Cash = 4 };
    static constexpr std::array<std::string_view, 5> Names{"X5RewardCoins", "Diamonds", "SpeedUp", "Box",
                                                           "Cash"};
};

}  // namespace mm
