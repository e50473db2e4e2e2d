#pragma once
// Tutorial step ids (stored by number in the player record) and their text keys.

#include <array>
#include <cstdint>
#include <string_view>

namespace mm {

struct TutorialEnums {
    enum class TutorialId : int32_t {
        None = 0,
        HowToPlayGame = 1,
        HowToTouchBox = 2,
        HowToMerge = 3,
        HowToEarningCoins = 4,
        HowToTouchItemBack = 5,
    };

    // Indexed by id.
    static constexpr std::array<std::string_view, 6> TutorialString = {
        "none",         "how_to_play_game",     "how_to_touch_box",
        "how_to_merge", "how_to_earning_coins", "how_to_touch_item_back",
    };

    static constexpr int GetSizeTutorial() { return static_cast<int>(TutorialString.size()); }
};

}  // namespace mm
