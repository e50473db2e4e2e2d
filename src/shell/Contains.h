#pragma once
// Contains: process-wide values shared by the board and the features (not stored), and the
// sound and music switches, which live in the preference store ("IsSoundOn" / "IsMusicOn",
// 1 = on, on by default).

namespace mm {

struct Contains {
    static inline int StartIndexPoint = 0;
    static inline int ExpNeedReach = 0;
    static inline int NumberTimeOpenShop = 0;
    static inline float LastTimeShowFSAShop = 0;
    // Earnings multipliers of the two coin boosts; 0 while a boost is off.
    static inline float MultiRewardCoins = 0;
    static inline float FlightMultiRewardCoins = 0;
    static constexpr float ShakeScale = 0.2f;

    static bool IsMusicOn();
    static void SetIsMusicOn(bool on);
    static bool IsSoundOn();
    static void SetIsSoundOn(bool on);
};

}  // namespace mm
