#pragma once
// Action ids of the game-wide event bus and their text keys. The bus stores callbacks under the
// keys, so the keys are what must stay stable.

#include <array>
#include <cstdint>
#include <string_view>

namespace mm {

struct ActionEnums {
    enum class ActionID : int32_t {
        None = 0,
        SpeedUp = 1,
        UpdateEarningCoins = 2,
        RefreshUICoins = 3,
        RefreshUICoca = 4,
        RefreshUIDiamonds = 5,
        RefreshRunLineOffer = 6,
        AdLoadingCompleted = 7,
        UpdateDiscountBuy = 8,
        UpdateIncreaseRewardCoins = 9,
        SetStateInteractUI = 10,
        SetStateInteractGame = 11,
        RefreshUIEquipments = 12,
        RefreshLanguage = 13,
        RefreshLayoutMission = 14,
        RefreshUIFlight = 15,
        RefreshUICompleteMission = 16,
        UpdateMissionValue = 17,
        RefreshUpgradeItems = 18,
        RefreshEquipmentData = 19,
        MoreCash = 20,
    };

    // Indexed by id. "set_state_interact_Game" really has a capital G.
    static constexpr std::array<std::string_view, 21> ActionString = {
        "None",
        "speed_up",
        "update_earning_coins",
        "refresh_ui_coins",
        "refresh_ui_coca",
        "refresh_ui_diamonds",
        "refresh_run_line_offer",
        "ad_loading_completed",
        "update_discount_buy",
        "update_increase_reward_coins",
        "set_state_interact_ui",
        "set_state_interact_Game",
        "refresh_ui_equipments",
        "refresh_language",
        "refresh_layout_mission",
        "refresh_ui_flight",
        "refresh_ui_complete_mission",
        "update_mission_value",
        "refresh_upgrade_cat",
        "refresh_equipment_data",
        "more_cash",
    };

    static constexpr bool IsValid(ActionID id) {
        auto index = static_cast<int32_t>(id);
        return index >= 0 && index < static_cast<int32_t>(ActionString.size());
    }
    // Empty for a value outside the table.
    static constexpr std::string_view GetActionString(ActionID id) {
        return IsValid(id) ? ActionString[static_cast<size_t>(id)] : std::string_view{};
    }
};

}  // namespace mm
