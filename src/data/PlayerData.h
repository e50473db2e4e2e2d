#pragma once
// PlayerData: the merge game's whole persistent record, mirrored in the preference store. It is
// read once at start-up; after that each change is written at once by its own save operation, one
// or a few keys at a time (there is no save-all and nothing is written on exit).

#include <string>
#include <vector>

namespace mm {

class PlayerData {
public:
    static constexpr int TutorialIdCount = 6;

    // Coins and coca are amounts with unit (value x 1000^unit).
    static inline double Coins = 0;
    static inline int CoinUnit = 0;
    static inline double Coca = 0;
    static inline int CocaUnit = 0;
    // Offline earnings offered but not collected yet (amount with unit; 0 = none): kept until the
    // player collects them, whatever happens to the app meanwhile.
    static inline double OfflineRevenue = 0;
    static inline int OfflineRevenueUnit = 0;
    static inline int Diamonds = 0;
    static inline int Level = 1;
    // Highest car level ever made.
    static inline int LastLevelUnlocked = 1;
    // Experience toward the next player level.
    static inline int Exp = 0;
    // Remaining speed-up seconds.
    static inline int TotalTimeSpeedUp = 0;
    // Boost lengths in seconds, counted from their start times; 0 = off.
    static inline int TotalTimeMultiRewardCoins = 0;
    static inline int TotalTimeFlightMultiRewardCoins = 0;
    static inline int _LastNumberTurnSpin = 3;
    // Stored UTC time texts.
    static inline std::string _LastTimeOnline;
    static inline std::string _LastTimeSpinLucky;
    static inline std::string _LastTimeWatchAdsForFreeDiamonds;
    static inline std::string _LastTimeAppearBonusReward;
    static inline std::string _LastTimeMultiRewardCoins;
    static inline std::string _LastTimeFlightMultiRewardCoins;
    static inline std::string _LastTimeDailyQuest;
    static inline std::string DefaultLanguage;
    // Set while the player is away in a path-drawing level; not stored.
    static inline bool HasParkingTime = false;

    // Shop purchases per car level (index = car level).
    static inline std::vector<int> ShopItemProfitPercent;
    // 1 = completed, per tutorial id.
    static inline std::vector<int> TutorialId;
    // Progress and stage per mission id.
    static inline std::vector<int> MissionId;
    static inline std::vector<int> MissionLevel;

    static void Load();

    // Amounts are written exactly whenever they change (the frame's commit batches the writes).
    static void SaveCoins();
    static void SaveCoca();
    static void SaveOfflineRevenue();
    static void SaveDiamonds();
    static void SaveLevel();
    static void SaveExp();
    static void SaveTime();
    static void SaveUnlockItemLevel();
    static void SaveTotalTimeMultiRewardCoins();
    static void SaveTotalTimeFlightMultiRewardCoins();
    static void SaveLastTimeOnline();
    // Sets `_LastTimeOnline` to now and saves it, but never moves it back: after the clock was set
    // back, the time up to the latest moment already stamped is not counted as away again.
    static void MoveLastTimeOnlineToNow();
    static void SaveLastTimeSpinLucky();
    static void SaveLastTimeWatchAdsForFreeDiamonds();
    static void SaveLastTimeAppearBonusReward();
    static void SaveLastTimeMultiRewardCoins();
    static void SaveLastTimeFlightMultiRewardCoins();
    static void SaveTimeDailyQuest();
    static void SaveDefaultLanguage();
    static void SaveNumberTurnSpin();
    static void SaveTotalItemMoving(int value);
    // item_level -1 clears the cell.
    static void SaveItemMoving(int item_level, int xColumn, int yRow);
    static void SaveItemStatic(int item_level, int xColumn, int yRow);
    static void SaveItemProfitCoefficient(int itemLevel, int numberBuy);
    static void SaveTutorial(int id, bool isComplete);
    static void SaveMissionValue(int id, int value);
    static void SaveMissionLevel(int id, int level);

    // -1 for an empty cell.
    static int LoadItemMoving(int xColumn, int yRow);
    static int LoadLevelItemStatic(int xColumn, int yRow);
    // 0 for a level never bought.
    static int GetNumberBuyItemProfitCoefficient(int itemLevel);
    static bool IsTutorialCompleted(int id);
    // 0 for an id outside the mission table.
    static int GetMissionValue(int id);
    static int GetMissionLevel(int id);

private:
    static void SaveAmount(double value, int unit, double& lastValue, int& lastUnit, const char* valueKey,
                           const char* unitKey);
    static void SaveListEntry(std::vector<int>& list, int id, int value, const char* keyPattern);

    // The amounts last written (loaded values at start).
    static inline double _LastCoinSaved = 0;
    static inline int _LastCoinUnitSaved = 0;
    static inline double _LastCocaSaved = 0;
    static inline int _LastCocaUnitSaved = 0;
};

}  // namespace mm
