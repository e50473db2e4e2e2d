#pragma once
// Mission kinds and their keys (index = id). The data tables, the stored progress and the mission
// bus all use these ids.

#include <array>
#include <string_view>

namespace mm {

struct MissionEnums {
    enum class MissionId : int {
        None = 0,
        Merge = 1,
        GetBonus = 2,
        Tutorial = 3,
        ReachLevel = 4,
        Spin = 5,
        ReachItems = 6,
        UpgradeItem = 7,
        BuyItem = 8,
        TapOnItem = 9,
        TapOnBox = 10
    };
    static constexpr std::array<std::string_view, 11> Names{
        "None",       "Merge",       "GetBonus", "Tutorial",  "ReachLevel", "Spin",
        "ReachItems", "UpgradeItem", "BuyItem",  "TapOnItem", "TapOnBox"};
    static constexpr std::array<std::string_view, 11> MissionKey{
        "none",        "merge",        "get_bonus", "tutorial", "reach_level", "spin",
        "reach_items", "upgrade_item", "buy_item",  "tap_item", "tap_box"};

    static int GetSize() { return static_cast<int>(MissionKey.size()); }
    // The mission bus files every id under this one key, so any reported action advances every
    // counted mission (nothing reports Merge or UpgradeItem on its own).
    static std::string_view GetKey(MissionId /*id*/) { return {}; }
};

}  // namespace mm
