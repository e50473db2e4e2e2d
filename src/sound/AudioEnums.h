#pragma once
// Sound and music ids, with the keys their clips are stored under ("<key>.wav" in the
// sounds folder that the build synthesises).

#include <array>
#include <cstdint>
#include <string_view>

namespace mm {

struct AudioEnums {
    enum class SoundId : int32_t {
        None = 0,
        ExploseGold = 1,
        MergeCompleted = 2,
        TapOnCraft = 3,
        BoxOpen = 4,
        BoxAppear = 5,
        TapOnButton = 6,
        Backward = 7,
        Diamonds = 8,
        Coins = 9,
        Stars = 10,
        LuckyRewardAppear = 11,
    };

    enum class MusicId : int32_t {
        None = 0,
        Background = 1,
        Background_SpeedUp = 2,
    };

    // Indexed by id.
    static constexpr std::array<std::string_view, 12> SoundKey = {
        "none",          "explose_gold", "merge_completed", "tap_on_craft", "box_open", "box_appear",
        "tap_on_button", "backward",     "diamonds",        "coins",        "stars",    "lucky_reward_appear",
    };
    static constexpr std::array<std::string_view, 3> MusicKey = {"none", "background", "background_speed_up"};

    // Empty for a value outside the table.
    static constexpr std::string_view GetSoundKey(SoundId id) {
        return KeyIn(SoundKey, static_cast<int32_t>(id));
    }
    static constexpr std::string_view GetMusicKey(MusicId id) {
        return KeyIn(MusicKey, static_cast<int32_t>(id));
    }

private:
    template <size_t N>
    static constexpr std::string_view KeyIn(const std::array<std::string_view, N>& keys, int32_t index) {
        return index >= 0 && index < static_cast<int32_t>(N) ? keys[static_cast<size_t>(index)]
                                                             : std::string_view{};
    }
};

}  // namespace mm
