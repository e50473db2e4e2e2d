/*
 * Keeps the player's record in static fields and mirrors it in PlayerPrefs under fixed text keys.
 * Load has to run first: it fills the fields, sizes the tutorial and mission lists and notes the
 * amounts already stored. The plain save methods write a field as it stands, so the caller changes
 * the field before calling them. Coins and coca go through SaveAmount, which skips a part that
 * hasn't changed, while the list saves update memory and store together. Board cells have no field
 * and go straight to and from the store.
 */
#include "src/data/PlayerData.h"

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/data/LanguageEnums.h"
#include "src/data/MissionEnums.h"
#include "src/data/StoredNumber.h"
#include "src/shell/Helper.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace mm {

namespace {

// The key texts are the save format: after renaming one, the value stored under the old key is no
// longer found and the default is read instead.
constexpr const char* KeyCoins = "PlayerCoins";
constexpr const char* KeyCoinsUnit = "PlayerCoinsUnit";
constexpr const char* KeyCoca = "PlayerCoca";
constexpr const char* KeyCocaUnit = "PlayerCocaUnit";
constexpr const char* KeyOfflineRevenue = "PlayerOfflineRevenue";
constexpr const char* KeyOfflineRevenueUnit = "PlayerOfflineRevenueUnit";
constexpr const char* KeyDiamonds = "PlayerDiamonds";
constexpr const char* KeyLevel = "PlayerLevel";
constexpr const char* KeyLevelUnlocked = "PlayerLevelUnlocked";
constexpr const char* KeyExp = "PlayerExp";
constexpr const char* KeyTime = "PlayerTime";
constexpr const char* KeyTotalTimeMultiRewardCoins = "PlayerTotalTimeMultiRewardCoins";
constexpr const char* KeyTotalTimeFlightMultiRewardCoins = "PlayerTotalTimeFlightMultiRewardCoins";
constexpr const char* KeyNumberTurnSpin = "PlayerNumberTurnSpin";
constexpr const char* KeyTimeOnline = "PlayerTimeOnline";
constexpr const char* KeyTimeSpin = "PlayerTimeSpin";
constexpr const char* KeyTimeWatchAdsFreeDiamonds = "PlayerTimeWatchAdsFreeDiamonds";
constexpr const char* KeyAppearBonus = "PlayerAppearBonus";
constexpr const char* KeyMultiRewardCoins = "PlayerMultiRewardCoins";
constexpr const char* KeyFlightMultiRewardCoins = "PlayerFlightMultiRewardCoins";
constexpr const char* KeyTimeDailyQuest = "PlayerTimeDailyQuest";
constexpr const char* KeyLanguage = "PlayerLanguage";
constexpr const char* KeyTotalItemMoving = "PlayerTotalItemMoving";
constexpr const char* KeyShopTotalBuyTimeSaved = "ShopTotalBuyTimeSaved";
// The braces are filled with an index or, for board cells, with column and row.
constexpr const char* PatternShopBuyTimeItem = "ShopBuyTimeItem-{}";
constexpr const char* PatternTutorialId = "TutorialId-{}";
constexpr const char* PatternMissionId = "MissionId-{}";
constexpr const char* PatternMissionLevel = "MissionLevel-{}";
constexpr const char* PatternItemMoving = "ItemMoving-{}-{}";
constexpr const char* PatternItemStatic = "ItemStatic-{}-{}";

// The pattern is a run-time argument, so fmt needs the runtime wrapper to accept it.
// PatternTutorialId with index 2 gives "TutorialId-2".
std::string Key(const char* pattern, int index) {
    return fmt::format(fmt::runtime(pattern), index);
}
// The order is column, then row: x 3 and y 1 give "ItemMoving-3-1". Saving and loading must both
// keep this order, or cells come back transposed.
std::string CellKey(const char* pattern, int x, int y) {
    return fmt::format(fmt::runtime(pattern), x, y);
}

// Exact sameness of two stored amounts: a NaN matches a NaN (it is written once, not every frame).
bool IsSameAmount(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Amounts are only ever written by ToText; a text that does not read back is reported and reads as 0.
double LoadAmount(const char* key) {
    // The default "0" lets a missing key read as zero like any stored number, without the warning
    // meant for damaged text.
    const std::string text = PlayerPrefs::GetString(key, "0");
    if (const auto value = StoredNumber::Parse(text)) return *value;
    Log::Warning("[PlayerData] \"{}\" holds \"{}\", which is not a number; it reads as 0.", key, text);
    return 0;
}

// Reads entries 0 to count - 1, with 0 for a missing key. The count must not be negative, because
// the cast to size_t would ask for an enormous list.
std::vector<int> LoadList(const char* pattern, int count) {
    std::vector<int> list(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) list[static_cast<size_t>(i)] = PlayerPrefs::GetInt(Key(pattern, i), 0);
    return list;
}

// Far more entries than the game has car levels: a damaged count must not make the start-up read
// (and allocate) billions of keys.
constexpr int MaxShopEntries = 1000;

// Forces the stored count into 0 to MaxShopEntries and logs when it had to: -5 becomes 0 and 5000
// becomes 1000.
int LoadShopEntryCount() {
    const int count = PlayerPrefs::GetInt(KeyShopTotalBuyTimeSaved, 0);
    if (count >= 0 && count <= MaxShopEntries) return count;
    const int kept = std::clamp(count, 0, MaxShopEntries);
    Log::Warning("[PlayerData] \"{}\" holds {}; {} entries are read.", KeyShopTotalBuyTimeSaved, count, kept);
    return kept;
}

// The bounds check makes a read before Load, when the lists are still empty, return 0 instead of
// reaching outside the vector.
int EntryOrZero(const std::vector<int>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : 0;
}

}  // namespace

void PlayerData::Load() {
    Log::Info("PlayerData  load");
    const std::string defaultTime = Helper::GetDefaultUTCTimeString();

    Coins = LoadAmount(KeyCoins);
    CoinUnit = PlayerPrefs::GetInt(KeyCoinsUnit, 0);
    LastLevelUnlocked = PlayerPrefs::GetInt(KeyLevelUnlocked, 1);
    Diamonds = PlayerPrefs::GetInt(KeyDiamonds, 0);
    Coca = LoadAmount(KeyCoca);
    CocaUnit = PlayerPrefs::GetInt(KeyCocaUnit, 0);
    Level = PlayerPrefs::GetInt(KeyLevel, 1);
    TotalTimeSpeedUp = PlayerPrefs::GetInt(KeyTime, 0);
    TotalTimeMultiRewardCoins = PlayerPrefs::GetInt(KeyTotalTimeMultiRewardCoins, 0);
    Exp = PlayerPrefs::GetInt(KeyExp, 0);

    // The count is read first because this list, unlike the tutorial and mission lists, has no
    // fixed length.
    ShopItemProfitPercent = LoadList(PatternShopBuyTimeItem, LoadShopEntryCount());

    // The loaded amounts become the baseline for SaveAmount, so a save without a change in between
    // writes nothing.
    _LastCoinSaved = Coins;
    _LastCoinUnitSaved = CoinUnit;
    _LastCocaSaved = Coca;
    _LastCocaUnitSaved = CocaUnit;
    OfflineRevenue = LoadAmount(KeyOfflineRevenue);
    OfflineRevenueUnit = PlayerPrefs::GetInt(KeyOfflineRevenueUnit, 0);

    // A first start has no stored moment yet: "now" means no offline earnings on it.
    _LastTimeOnline = PlayerPrefs::GetString(KeyTimeOnline, Helper::GetUtcTimeString());
    // Unlike the online time above, a missing entry here falls back to the default time text, not
    // to the current moment.
    _LastTimeSpinLucky = PlayerPrefs::GetString(KeyTimeSpin, defaultTime);
    _LastNumberTurnSpin = PlayerPrefs::GetInt(KeyNumberTurnSpin, 3);
    _LastTimeWatchAdsForFreeDiamonds = PlayerPrefs::GetString(KeyTimeWatchAdsFreeDiamonds, defaultTime);
    _LastTimeAppearBonusReward = PlayerPrefs::GetString(KeyAppearBonus, defaultTime);
    _LastTimeMultiRewardCoins = PlayerPrefs::GetString(KeyMultiRewardCoins, defaultTime);
    _LastTimeDailyQuest = PlayerPrefs::GetString(KeyTimeDailyQuest, defaultTime);

    // The length is fixed here, and SaveListEntry never extends it: a tutorial id must lie in 0 to
    // 5.
    TutorialId = LoadList(PatternTutorialId, TutorialIdCount);
    // The field holds a language code such as "en", not the number of a LanguageId.
    DefaultLanguage = PlayerPrefs::GetString(KeyLanguage, LanguageEnums::GetLanguageDevice());
    // Both mission lists get one entry per mission key, so a MissionId value can be used directly
    // as the index.
    MissionId = LoadList(PatternMissionId, MissionEnums::GetSize());
    MissionLevel = LoadList(PatternMissionLevel, MissionEnums::GetSize());

    _LastTimeFlightMultiRewardCoins = PlayerPrefs::GetString(KeyFlightMultiRewardCoins, defaultTime);
    TotalTimeFlightMultiRewardCoins = PlayerPrefs::GetInt(KeyTotalTimeFlightMultiRewardCoins, 0);
}

// Value and unit are compared and written separately. Going from 1.5 to 2.5 with the unit still 1
// writes only the value key; going from 999 with unit 0 to 1 with unit 1 writes both. The last
// values are references, so each currency keeps its own baseline.
void PlayerData::SaveAmount(double value, int unit, double& lastValue, int& lastUnit, const char* valueKey,
                            const char* unitKey) {
    if (!IsSameAmount(value, lastValue)) {
        PlayerPrefs::SetString(valueKey, StoredNumber::ToText(value));
        // Without this update each later call would see the same difference and write again.
        lastValue = value;
    }
    if (unit != lastUnit) {
        PlayerPrefs::SetInt(unitKey, unit);
        lastUnit = unit;
    }
}

void PlayerData::SaveCoins() {
    SaveAmount(Coins, CoinUnit, _LastCoinSaved, _LastCoinUnitSaved, KeyCoins, KeyCoinsUnit);
}

void PlayerData::SaveCoca() {
    SaveAmount(Coca, CocaUnit, _LastCocaSaved, _LastCocaUnitSaved, KeyCoca, KeyCocaUnit);
    // Logged on every call, even when nothing was written; by now the baselines match the current
    // amounts.
    Log::Info("SaveCoca=> _LastCocaSaved:{} _LastCocaUnitSaved:{}", _LastCocaSaved, _LastCocaUnitSaved);
}

// Written together: the offer is one value, and an empty offer leaves no keys behind.
void PlayerData::SaveOfflineRevenue() {
    if (OfflineRevenue == 0) {
        // Load reads the two missing keys as 0 with unit 0, which is again the state without an
        // offer.
        PlayerPrefs::DeleteKey(KeyOfflineRevenue);
        PlayerPrefs::DeleteKey(KeyOfflineRevenueUnit);
        return;
    }
    PlayerPrefs::SetString(KeyOfflineRevenue, StoredNumber::ToText(OfflineRevenue));
    PlayerPrefs::SetInt(KeyOfflineRevenueUnit, OfflineRevenueUnit);
}

// This and the plain saves below write unconditionally, with no comparison against an earlier
// value.
void PlayerData::SaveDiamonds() {
    PlayerPrefs::SetInt(KeyDiamonds, Diamonds);
}
void PlayerData::SaveLevel() {
    PlayerPrefs::SetInt(KeyLevel, Level);
}
void PlayerData::SaveExp() {
    PlayerPrefs::SetInt(KeyExp, Exp);
}
void PlayerData::SaveTime() {
    PlayerPrefs::SetInt(KeyTime, TotalTimeSpeedUp);
}
void PlayerData::SaveUnlockItemLevel() {
    PlayerPrefs::SetInt(KeyLevelUnlocked, LastLevelUnlocked);
}

void PlayerData::SaveTotalTimeMultiRewardCoins() {
    PlayerPrefs::SetInt(KeyTotalTimeMultiRewardCoins, TotalTimeMultiRewardCoins);
}

void PlayerData::SaveTotalTimeFlightMultiRewardCoins() {
    PlayerPrefs::SetInt(KeyTotalTimeFlightMultiRewardCoins, TotalTimeFlightMultiRewardCoins);
}

void PlayerData::SaveLastTimeOnline() {
    PlayerPrefs::SetString(KeyTimeOnline, _LastTimeOnline);
}
void PlayerData::MoveLastTimeOnlineToNow() {
    // The clock is read once, so the moment that is compared is also the moment that is stored.
    const DateTime now = Helper::GetUtcTime();
    // If 12:00 is stored and the clock now says 11:00, the stamp stays at 12:00 and nothing is
    // written.
    if (Helper::ParseTime(_LastTimeOnline) > now) return;
    _LastTimeOnline = Helper::UtcNowToString(now);
    SaveLastTimeOnline();
}

void PlayerData::SaveLastTimeSpinLucky() {
    PlayerPrefs::SetString(KeyTimeSpin, _LastTimeSpinLucky);
}

void PlayerData::SaveLastTimeWatchAdsForFreeDiamonds() {
    PlayerPrefs::SetString(KeyTimeWatchAdsFreeDiamonds, _LastTimeWatchAdsForFreeDiamonds);
}

void PlayerData::SaveLastTimeAppearBonusReward() {
    PlayerPrefs::SetString(KeyAppearBonus, _LastTimeAppearBonusReward);
}

void PlayerData::SaveLastTimeMultiRewardCoins() {
    PlayerPrefs::SetString(KeyMultiRewardCoins, _LastTimeMultiRewardCoins);
}

void PlayerData::SaveLastTimeFlightMultiRewardCoins() {
    PlayerPrefs::SetString(KeyFlightMultiRewardCoins, _LastTimeFlightMultiRewardCoins);
}

void PlayerData::SaveTimeDailyQuest() {
    PlayerPrefs::SetString(KeyTimeDailyQuest, _LastTimeDailyQuest);
}
void PlayerData::SaveDefaultLanguage() {
    PlayerPrefs::SetString(KeyLanguage, DefaultLanguage);
}
void PlayerData::SaveNumberTurnSpin() {
    PlayerPrefs::SetInt(KeyNumberTurnSpin, _LastNumberTurnSpin);
}
// The total has no field in memory: the caller passes it in, and Load doesn't read it back.
void PlayerData::SaveTotalItemMoving(int value) {
    PlayerPrefs::SetInt(KeyTotalItemMoving, value);
}

// Clearing a cell stores -1 instead of deleting the key. LoadItemMoving also returns -1 for a
// missing key, so cleared and never used cells look alike.
void PlayerData::SaveItemMoving(int item_level, int xColumn, int yRow) {
    PlayerPrefs::SetInt(CellKey(PatternItemMoving, xColumn, yRow), item_level);
}

// Uses its own key pattern, so a cell can hold a moving and a static entry at the same time
// without one overwriting the other.
void PlayerData::SaveItemStatic(int item_level, int xColumn, int yRow) {
    PlayerPrefs::SetInt(CellKey(PatternItemStatic, xColumn, yRow), item_level);
}

int PlayerData::LoadItemMoving(int xColumn, int yRow) {
    return PlayerPrefs::GetInt(CellKey(PatternItemMoving, xColumn, yRow), -1);
}

int PlayerData::LoadLevelItemStatic(int xColumn, int yRow) {
    return PlayerPrefs::GetInt(CellKey(PatternItemStatic, xColumn, yRow), -1);
}

// Stores the given count as the new total, not as an addition. Unlike SaveListEntry, it lets the
// list grow to reach a new car level.
void PlayerData::SaveItemProfitCoefficient(int itemLevel, int numberBuy) {
    if (itemLevel < 0) {
        Log::Warning("[PlayerData] No purchase count for car level {}.", itemLevel);
        return;
    }
    const auto index = static_cast<size_t>(itemLevel);
    if (ShopItemProfitPercent.size() > index) {
        ShopItemProfitPercent[index] = numberBuy;
    } else {
        // Fills the gap with zeros so that the push lands exactly at the index. With 2 entries and
        // level 5, the resize gives 5 entries and the push adds index 5, making 6.
        ShopItemProfitPercent.resize(index, 0);
        ShopItemProfitPercent.push_back(numberBuy);
    }
    // Load reads only as many entries as this count says, so it must follow the growth. The zeros
    // filling a gap need no keys of their own, since a missing key loads as 0.
    PlayerPrefs::SetInt(KeyShopTotalBuyTimeSaved, static_cast<int>(ShopItemProfitPercent.size()));
    PlayerPrefs::SetInt(Key(PatternShopBuyTimeItem, itemLevel), numberBuy);
}

int PlayerData::GetNumberBuyItemProfitCoefficient(int itemLevel) {
    return EntryOrZero(ShopItemProfitPercent, itemLevel);
}

// Ids outside a list are a caller's mistake: reported, and nothing is stored under them.
void PlayerData::SaveListEntry(std::vector<int>& list, int id, int value, const char* keyPattern) {
    if (id < 0 || id >= static_cast<int>(list.size())) {
        Log::Warning("[PlayerData] No entry {} for \"{}\".", id, keyPattern);
        return;
    }
    list[static_cast<size_t>(id)] = value;
    PlayerPrefs::SetInt(Key(keyPattern, id), value);
}

void PlayerData::SaveTutorial(int id, bool isComplete) {
    SaveListEntry(TutorialId, id, isComplete ? 1 : 0, PatternTutorialId);
}
// Only an exact 1 counts as completed; any other stored number, or an id outside the list, gives
// false.
bool PlayerData::IsTutorialCompleted(int id) {
    return EntryOrZero(TutorialId, id) == 1;
}

// MissionId holds progress values; the mission's id is the index, not the content.
void PlayerData::SaveMissionValue(int id, int value) {
    SaveListEntry(MissionId, id, value, PatternMissionId);
}
// Stage and progress are stored apart, so saving a new stage leaves the progress as it was.
void PlayerData::SaveMissionLevel(int id, int level) {
    SaveListEntry(MissionLevel, id, level, PatternMissionLevel);
}
int PlayerData::GetMissionValue(int id) {
    return EntryOrZero(MissionId, id);
}
int PlayerData::GetMissionLevel(int id) {
    return EntryOrZero(MissionLevel, id);
}

}  // namespace mm
