#pragma once
// Every read-only balance table of the merge game, loaded once at start-up from the JSON files of
// the data folder (row order kept) and checked: a file that is missing, malformed or breaks a rule
// fails the whole load with one error line naming the file, the row and the field.

#include "src/data/BonusData.h"
#include "src/data/BoxData.h"
#include "src/data/ColorData.h"
#include "src/data/CurrencyImage.h"
#include "src/data/EquipmentGroupData.h"
#include "src/data/EquipmentIconData.h"
#include "src/data/EquipmentImage.h"
#include "src/data/ItemDiamondPrices.h"
#include "src/data/ItemNodeGroupData.h"
#include "src/data/ItemNodeImage.h"
#include "src/data/ItemShopDetail.h"
#include "src/data/LanguageIcon.h"
#include "src/data/LevelData.h"
#include "src/data/MissionData.h"
#include "src/data/MissionIcon.h"
#include "src/data/OfflineData.h"
#include "src/data/RandomReward.h"
#include "src/data/RewardIcon.h"
#include "src/data/Unit.h"
#include "src/data/WheelLuckyData.h"

#include <memory>
#include <string>
#include <vector>

namespace mm {

class GameData;

struct GameDataResult {
    std::shared_ptr<const GameData> Data;  // null when the load failed
    std::string Error;                     // "file: Table[row].Field: what is wrong"
    bool IsOk() const { return Data != nullptr; }
};

class GameData {
public:
    // The board cells: 4 columns x 5 rows.
    static constexpr int BoardCells = 20;

    // cars.json
    ItemNodeGroupData ItemNodes;
    ItemShopDetail ShopDetail;
    ItemDiamondPrices DiamondPrices;
    ColorData TrailColors;
    // car_images.json: pictures of cars parked on the board and driving on the track.
    ItemNodeImage DisplayItemImage;
    ItemNodeImage MovingItemImage;
    // player_levels.json
    LevelData Levels;
    // offline.json
    OfflineData Offline;
    // rewards.json: box contents for reward boxes and for the tap box, the wheel, the bonus car.
    RandomReward RandomRewards;
    RandomReward RandomTouchBox;
    WheelLuckyData WheelLucky;
    BonusData Bonus;
    // missions.json: daily quests (reset every day, shown) and kept missions (never reset).
    std::vector<MissionData> DailyQuest;
    std::vector<MissionData> Missions;
    // equipment.json: the shop's ability levels, and the row of the doubled-coins boost.
    EquipmentGroupData Equipment;
    EquipmentData EquipmentMultiRewardCoins;
    // icons.json
    BoxData Boxes;
    CurrencyImage CurrencyImages;
    RewardIcon RewardIcons;
    MissionIcon MissionIcons;
    EquipmentIconData EquipmentIcons;
    EquipmentImage EquipmentImages;
    LanguageIcon LanguageIcons;
    // units.json
    Unit Units;

    // Reads every table file of `folder` (the run-time folder is Application::AssetsPath() + "/data/").
    static GameDataResult Load(const std::string& folder);

    // The tables of the running game, installed once at start-up.
    static void SetCurrent(std::shared_ptr<const GameData> data);
    static bool HasCurrent();
    // Empty tables (and one error line) when nothing was installed.
    static const GameData& Current();
};

}  // namespace mm
