#pragma once
// Pool ids and the keys their pools are stored under. Trash has no key: it only marks the
// board's trash node and is never pooled.

#include <array>
#include <cstdint>
#include <string_view>

namespace mm {

struct PoolEnums {
    enum class PoolId : int32_t {
        None = 0,
        BaseItemMoving = 1,
        BaseItemGrid = 2,
        BaseItemBox = 3,
        FxRaiseGold = 4,
        FxExplose_Firework = 5,
        FxSunshine = 6,
        FxItem_Diamond = 7,
        FxStarExp = 8,
        FxItem_Coins = 9,
        FxUIDisplaySpeedUp = 10,
        Mission_Layout = 11,
        Reward_Layout = 12,
        Trash = 13,
    };

    // Indexed by id. "fx_item_diamonds" really ends in an s.
    static constexpr std::array<std::string_view, 13> PoolKey = {
        "none",          "base_item_moving",       "base_item_grid",
        "base_item_box", "fx_raise_gold",          "fx_explose_firework",
        "fx_sunshine",   "fx_item_diamonds",       "fx_star_exp",
        "fx_item_coins", "fx_ui_display_speed_up", "mission_layout",
        "reward_layout",
    };

    // Empty for Trash and for a value outside the table.
    static constexpr std::string_view GetPoolKey(PoolId id) {
        auto index = static_cast<int32_t>(id);
        return index >= 0 && index < static_cast<int32_t>(PoolKey.size())
                   ? PoolKey[static_cast<size_t>(index)]
                   : std::string_view{};
    }
};

}  // namespace mm
