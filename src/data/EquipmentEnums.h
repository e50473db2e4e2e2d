#pragma once
// The four equipment abilities and their keys; the keys also name the stored upgrade levels and
// the equipment refresh events.

#include <array>
#include <string_view>

namespace mm {

struct EquipmentEnums {
    enum class AbilityId : int {
        None = 0,
        IncreaseEarnCoins = 1,
        DiscountBuy = 2,
        MultiRewardCoins = 3,
        FlightMultiRewardCoins = 4
    };
    static constexpr std::array<std::string_view, 5> Names{"None", "IncreaseEarnCoins", "DiscountBuy",
                                                           "MultiRewardCoins", "FlightMultiRewardCoins"};
    // Index = AbilityId.
    static constexpr std::array<std::string_view, 5> EquipmentKey{
        "none", "increase_earn_coins", "discount_buy", "multi_reward_coins", "flightmulti_reward_coins"};

    // The empty text for an id outside the table.
    static std::string_view GetKey(AbilityId id);
    static int GetLength() { return static_cast<int>(EquipmentKey.size()); }
    // Exact, case-sensitive match; None when no key matches.
    static AbilityId GetId(std::string_view key);
};

}  // namespace mm
