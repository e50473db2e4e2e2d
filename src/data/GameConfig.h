#pragma once
// Process-wide game constants, and the three values taken from the tables at start-up.

namespace mm {

class GameData;

class GameConfig {
public:
    // Diamond price of a speed-up.
    static inline int _DiamondBuySpeedUp = 3;
    // The top player level and the top car level; set by Init.
    static inline int _MaxLevel = 0;
    static inline int _MaxLevelItem = 0;

    static constexpr int DistanceLoadLevel = 4;
    static constexpr float MaxTimeSpeedUp = 480.0f;  // seconds
    static constexpr int TimeSpeedUp = 150;          // seconds
    static constexpr int AdsShopFullScreen = 4;
    static constexpr int AdsTimeReloadFullscreen = 120;  // seconds
    static constexpr int NextTimeWaitingForSpin = 180;   // seconds
    static constexpr int MaxNumberTurnForSpin = 3;
    static constexpr int MaxTimeWaitingAdsForFreeDiamonds = 120;  // seconds
    static constexpr int MaxTimeEarnDiamondsFree = 3;
    static constexpr int MaxTimeWaitingAppearBonus = 180;  // seconds
    static constexpr int MaxTimeMultiRewardCoins = 120;
    static constexpr float ValueEarnCoinsMultiTime = 0.0f;
    static constexpr int MaxTimeFlightMultiRewardCoins = 300;
    static constexpr int MaxTimeForNextDailyQuest = 86400;  // seconds, one day
    static constexpr int UnlockMissionLevel = 5;            // player level

    // The start-up values: the speed-up price and the top levels of the loaded tables.
    static void Init(const GameData& data);
};

}  // namespace mm
