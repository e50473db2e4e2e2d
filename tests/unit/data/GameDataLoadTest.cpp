// Loading the data folder: the shipped tables load and keep the balance rules; a broken file stops
// the load with one error line naming the file, the row and the field.

#include "src/data/GameConfig.h"
#include "src/data/GameData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

namespace mm {
namespace {

namespace fs = std::filesystem;

// MM_SOURCE_DIR has to be a string literal, as it is joined with the path at compile time.
const std::string ShippedFolder = MM_SOURCE_DIR "/assets/data";
const std::string FixtureFolder = MM_SOURCE_DIR "/tests/unit/data/fixtures";

// The shipped folder copied to a scratch folder, so that one file can be broken per case.
class DataFolder {
public:
    // The process id keeps test programs running side by side apart. Within one process the path
    // is the same for each instance, so only one may exist at a time. Clearing the folder first
    // removes what an aborted run with the same id may have left.
    DataFolder() : _Path(fs::temp_directory_path() / fs::path("mm_data_" + std::to_string(::getpid()))) {
        fs::remove_all(_Path);
        fs::create_directories(_Path);
        for (const auto& entry : fs::directory_iterator(ShippedFolder)) {
            if (entry.path().extension() == ".json")
                fs::copy_file(entry.path(), _Path / entry.path().filename());
        }
    }
    ~DataFolder() { fs::remove_all(_Path); }

    std::string Path() const { return _Path.string(); }
    // Swaps in a whole fixture file under the shipped name. The overwrite option is needed because
    // the target already exists, and copy_file would otherwise fail.
    void Replace(const std::string& file, const std::string& fixture) const {
        fs::copy_file(fs::path(FixtureFolder) / fixture, _Path / file, fs::copy_options::overwrite_existing);
    }
    void Remove(const std::string& file) const { fs::remove(_Path / file); }
    // Removes one entry, counted from 0, from the list the pointer leads to. The entries after it
    // move up by one.
    void Erase(const std::string& file, const std::string& pointer, size_t index) const {
        Edit(file, [&](nlohmann::json& root) { root[nlohmann::json::json_pointer(pointer)].erase(index); });
    }
    // Replaces the whole value at the pointer, such as "/ItemNodeGroupData/3/PerCircleTime" for
    // one field of the fourth row. Pointing at a row replaces all of its fields.
    void Patch(const std::string& file, const std::string& pointer, const nlohmann::json& value) const {
        Edit(file, [&](nlohmann::json& root) { root[nlohmann::json::json_pointer(pointer)] = value; });
    }

private:
    // Reads, changes and rewrites one file. Both streams are temporaries that close at the end of
    // their statement, so reading is over before the file is truncated, and the new text is on
    // disk before the caller loads it.
    void Edit(const std::string& file, const std::function<void(nlohmann::json&)>& edit) const {
        nlohmann::json root;
        std::ifstream(_Path / file) >> root;
        edit(root);
        std::ofstream(_Path / file) << root.dump(1);
    }

    fs::path _Path;
};

// Turns an amount with its unit into a plain number so that amounts of different units compare:
// 1.5 with unit 2 is 1,500,000.
double Plain(double value, int unit) {
    return value * std::pow(1000.0, unit);
}

// The shipped balance keeps the promises the game's features are built on.
TEST(GameDataLoadTest, ShippedDataLoadsAndKeepsTheBalanceRules) {
    const GameDataResult result = GameData::Load(ShippedFolder);
    // Must stop the test on failure, since the next line dereferences the data.
    ASSERT_TRUE(result.IsOk()) << result.Error;
    const GameData& data = *result.Data;

    const auto& cars = data.ItemNodes._ItemNodeDatas;
    ASSERT_GE(cars.size(), 35u);
    // Collects the names seen so far; inserting a name a second time reports false, which exposes
    // the duplicate.
    std::set<std::string> names;
    for (size_t i = 0; i < cars.size(); ++i) {
        const ItemNodeData& car = cars[i];
        SCOPED_TRACE(car.Name);
        EXPECT_TRUE(names.insert(car.Name).second) << "names are distinct";
        EXPECT_LE(car.Name.size(), 14u) << "names fit the shop's label";
        // For level 5 the limit is 5, so BuyFromLevel may be 4 at most. Level 1 has no level
        // before it; the max raises its limit to 2, which allows 1.
        EXPECT_LT(car.BuyFromLevel, std::max(car.Level, 2)) << "the shop never sells a level not yet made";
        // The first car has no lower one to compare with.
        if (i == 0) continue;
        const ItemNodeData& below = cars[i - 1];
        // A merge must pay: one car of the next level earns more than the two it took.
        EXPECT_GT(Plain(car.ProfitPerSec, car.ProfitPerSecUnit),
                  2 * Plain(below.ProfitPerSec, below.ProfitPerSecUnit));
        EXPECT_GT(Plain(car.Prices, car.PricesUnit), Plain(below.Prices, below.PricesUnit));
    }
    // Amounts reach the letter suffixes, and the suffix table goes well beyond the top price.
    EXPECT_GE(cars.back().PricesUnit, 6);
    // With a top price in unit 6, the table needs at least 27 rows.
    EXPECT_GT(static_cast<int>(data.Units._UnitProperties.size()), cars.back().PricesUnit + 20);

    EXPECT_EQ(data.Levels._LevelProperties.back().MaxItem, GameData::BoardCells);
    EXPECT_EQ(data.Offline.GetMaxSeconds(1e9), 7200) << "offline earnings pay for two hours at most";

    // A set, so a mission found in both lists, or twice in one, counts once. The size is compared
    // with the number of ids less one for None.
    std::set<MissionEnums::MissionId> missions;
    for (const auto* list : {&data.DailyQuest, &data.Missions}) {
        for (const MissionData& mission : *list) missions.insert(mission.GetId());
    }
    EXPECT_EQ(missions.size(), static_cast<size_t>(MissionEnums::GetSize() - 1)) << "every mission but None";

    using AbilityId = EquipmentEnums::AbilityId;
    for (const AbilityId id : {AbilityId::IncreaseEarnCoins, AbilityId::DiscountBuy}) {
        EXPECT_NE(data.Equipment.GetDataItemWithLevelAndID(1, id), nullptr);
    }

    // Init fills static fields from the loaded tables, so these checks have to come after it.
    GameConfig::Init(data);
    EXPECT_EQ(GameConfig::_MaxLevel, data.Levels.GetMaxLevel());
    EXPECT_EQ(GameConfig::_MaxLevelItem, static_cast<int>(cars.size()));
    EXPECT_EQ(GameConfig::_DiamondBuySpeedUp, 3);
}

// One way to break the folder and the error it must give. Break takes a const folder because the
// helpers change files on disk, not the object. The first test below compares ExpectedError with
// the start of the message, the second with all of it.
struct BrokenCase {
    const char* Name;
    std::function<void(const DataFolder&)> Break;
    std::string ExpectedError;
};

TEST(GameDataLoadTest, BrokenFolderGivesOneErrorNamingFileRowAndField) {
    // Messages read as file, table with row, field, then the reason, with rows counted from 0. Two
    // entries end early, at "cannot be opened in " and "(byte ", because the rest is left open.
    // Duplicates are reported at the later row: setting row 0 of ItemDiamondPrices to level 40 is
    // noticed only at row 38, which already holds 40.
    const BrokenCase cases[] = {
        {"no car level 1", [](auto& f) { f.Replace("cars.json", "cars_no_level1.json"); },
         "cars.json: ItemNodeGroupData[0].Level: must be 1, got 2"},
        {"no cars", [](auto& f) { f.Replace("cars.json", "cars_empty.json"); },
         "cars.json: ItemNodeGroupData: must hold car level 1"},
        {"negative weight", [](auto& f) { f.Replace("rewards.json", "rewards_negative_weight.json"); },
         "rewards.json: RandomReward[0].Details[1].Percent: must be at least 0, got -5"},
        {"empty player levels", [](auto& f) { f.Replace("player_levels.json", "player_levels_empty.json"); },
         "player_levels.json: LevelData: must have at least one row"},
        {"unknown field", [](auto& f) { f.Replace("equipment.json", "equipment_unknown_field.json"); },
         "equipment.json: EquipmentGroupData[0].Discount: unknown field"},
        {"not an object", [](auto& f) { f.Replace("units.json", "units_not_an_object.json"); },
         "units.json: must be an object"},
        {"missing file", [](auto& f) { f.Remove("icons.json"); }, "icons.json: cannot be opened in "},
        {"malformed JSON", [](auto& f) { f.Replace("offline.json", "offline_broken.json"); },
         "offline.json: not valid JSON (byte "},
        {"missing field",
         [](auto& f) {
             // Replaces the row with an object that holds only Id, so Extension is gone. The Id
             // still fits its row, which leaves the missing field as the fault to report.
             f.Patch("units.json", "/Unit/3", {{"Id", 3}});
         },
         "units.json: Unit[3].Extension: missing"},
        {"lap time of 0", [](auto& f) { f.Patch("cars.json", "/ItemNodeGroupData/3/PerCircleTime", 0); },
         "cars.json: ItemNodeGroupData[3].PerCircleTime: must be above 0, got 0"},
        {"amount not up-normalised",
         [](auto& f) { f.Patch("cars.json", "/ItemNodeGroupData/5/Prices", 1500); },
         "cars.json: ItemNodeGroupData[5].Prices: 1500 with unit 1 must be written as at most 1000 in a "
         "higher unit"},
        {"unknown currency", [](auto& f) { f.Patch("cars.json", "/ItemNodeGroupData/0/CurrencyId", "Gold"); },
         "cars.json: ItemNodeGroupData[0].CurrencyId: \"Gold\" is not one of Diamonds, Coca, Cash, Ads, "
         "Lock"},
        {"text for a number", [](auto& f) { f.Patch("cars.json", "/ItemNodeGroupData/2/Exp", "3"); },
         "cars.json: ItemNodeGroupData[2].Exp: must be a whole number, got \"3\""},
        {"repeated shop row", [](auto& f) { f.Patch("cars.json", "/ItemShopDetail/4/Level", 4); },
         "cars.json: ItemShopDetail[4].Level: car level 4 repeats row 3"},
        {"bar above full", [](auto& f) { f.Patch("cars.json", "/ItemShopDetail/1/Speed", 1.5); },
         "cars.json: ItemShopDetail[1].Speed: must be at least 0 and at most 1, got 1.5"},
        {"colour of three parts",
         [](auto& f) {
             // The braces make a JSON list of three numbers, one short of the four that a colour
             // needs.
             f.Patch("cars.json", "/ColorData/0/Color", {1, 1, 1});
         },
         "cars.json: ColorData[0].Color: must be a list of 4 numbers (red, green, blue, alpha), got [1,1,1]"},
        {"diamond window without price",
         [](auto& f) { f.Patch("cars.json", "/ItemDiamondPrices/0/Level", 40); },
         "cars.json: ItemDiamondPrices[38].Level: car level 40 repeats row 0"},
        {"board larger than 4 x 5",
         [](auto& f) { f.Patch("player_levels.json", "/LevelData/20/MaxItem", 21); },
         "player_levels.json: LevelData[20].MaxItem: must be 20, got 21"},
        {"board shrinks", [](auto& f) { f.Patch("player_levels.json", "/LevelData/10/MaxItem", 8); },
         "player_levels.json: LevelData[10].MaxItem: must be between 16 and 20, got 8"},
        {"more track places than cells",
         [](auto& f) { f.Patch("player_levels.json", "/LevelData/0/MaxItemInPlay", 5); },
         "player_levels.json: LevelData[0].MaxItemInPlay: must be between 1 and 4, got 5"},
        {"box with a car beyond the table",
         [](auto& f) { f.Patch("rewards.json", "/RandomTouchBox/0/Details/0/ItemLevel", 41); },
         "rewards.json: RandomTouchBox[0].Details[0].ItemLevel: must be between 1 and 40, got 41"},
        {"box row without weight",
         [](auto& f) { f.Patch("rewards.json", "/RandomReward/2/Details", nlohmann::json::array()); },
         "rewards.json: RandomReward[2].Details: weights must add up to more than 0"},
        {"cash on the wheel", [](auto& f) { f.Patch("rewards.json", "/WheelLuckyData/1/Id", "Cash"); },
         "rewards.json: WheelLuckyData[1].Id: Cash cannot be won on the wheel"},
        {"wheel id twice", [](auto& f) { f.Patch("rewards.json", "/WheelLuckyData/3/Id", "Diamonds"); },
         "rewards.json: WheelLuckyData[3].Id: Diamonds repeats row 1"},
        {"bonus offering nothing", [](auto& f) { f.Patch("rewards.json", "/BonusData/0/BonusId", "None"); },
         "rewards.json: BonusData[0].BonusId: None would pay nothing for an advertisement"},
        {"mission stage skipped",
         [](auto& f) { f.Patch("missions.json", "/DailyQuest/0/_MissionProperties/1/Level", 5); },
         "missions.json: DailyQuest[0]._MissionProperties[1].Level: must be 1, got 5"},
        {"stage without reward",
         [](auto& f) {
             // The empty list is spelled out because empty braces would give null, which is a
             // different fault from a list without entries.
             f.Patch("missions.json", "/MissionData/1/_MissionProperties/0/_MissionReward",
                     nlohmann::json::array());
         },
         "missions.json: MissionData[1]._MissionProperties[0]._MissionReward: must have at least one reward"},
        {"full discount", [](auto& f) { f.Patch("equipment.json", "/EquipmentGroupData/12/Value", 1.0); },
         "equipment.json: EquipmentGroupData[12].Value: must be at least 0 and at most 0.9, got 1"},
        {"ability level skipped",
         [](auto& f) { f.Patch("equipment.json", "/EquipmentGroupData/1/Level", 3); },
         "equipment.json: EquipmentGroupData[1].Level: must be 2 (the next level of IncreaseEarnCoins), got "
         "3"},
        {"empty picture", [](auto& f) { f.Patch("icons.json", "/LanguageIcon/0/Icon", ""); },
         "icons.json: LanguageIcon[0].Icon: must not be empty"},
        {"icon missing for a currency",
         [](auto& f) { f.Patch("icons.json", "/CurrencyImage/4/CurrencyId", "Cash"); },
         "icons.json: CurrencyImage[4].CurrencyId: Cash repeats row 2"},
        {"suffix rows out of order", [](auto& f) { f.Patch("units.json", "/Unit/2/Id", 7); },
         "units.json: Unit[2].Id: must be 2, got 7"},
    };
    for (const BrokenCase& c : cases) {
        // Declared inside the loop so that each case starts from a fresh copy and the folder is
        // removed before the next one reuses its path.
        const DataFolder folder;
        c.Break(folder);
        const GameDataResult result = GameData::Load(folder.Path());
        SCOPED_TRACE(c.Name);
        EXPECT_FALSE(result.IsOk());
        // Cutting the message to the expected length compares only its beginning; a shorter
        // message, even an empty one, simply fails to match.
        EXPECT_EQ(result.Error.substr(0, c.ExpectedError.size()), c.ExpectedError);
        // A message spread over several lines would pass the comparison above, so line breaks are
        // ruled out here.
        EXPECT_EQ(result.Error.find('\n'), std::string::npos) << "one line: " << result.Error;
    }
}

// Rules that only show once every row of a table has been read: each car level and each id needs
// its row.
TEST(GameDataLoadTest, MissingRowsAreNamed) {
    // The erased index and the level in the message differ by the table's first level: row 39 of
    // ItemShopDetail is car level 40, while row 8 of ItemDiamondPrices is level 10, as that table
    // begins at level 2. The rows left are valid one by one, so only a check over the whole table
    // can notice the gap.
    const BrokenCase cases[] = {
        {"shop row", [](auto& f) { f.Erase("cars.json", "/ItemShopDetail", 39); },
         "cars.json: ItemShopDetail: has no row for car level 40"},
        {"diamond price", [](auto& f) { f.Erase("cars.json", "/ItemDiamondPrices", 8); },
         "cars.json: ItemDiamondPrices: has no price for car level 10 (diamond window of "
         "ItemNodeGroupData[11])"},
        {"car picture", [](auto& f) { f.Erase("car_images.json", "/MovingItemImage", 0); },
         "car_images.json: MovingItemImage: has no row for car level 1"},
        {"box picture", [](auto& f) { f.Erase("icons.json", "/BoxData", 2); },
         "icons.json: BoxData: has no row for ShopBox"},
        {"mission icon", [](auto& f) { f.Erase("icons.json", "/MissionIcon", 0); },
         "icons.json: MissionIcon: has no row for Merge"},
        {"equipment picture", [](auto& f) { f.Erase("icons.json", "/EquipmentImage", 3); },
         "icons.json: EquipmentImage: has no row for IncreaseEarnCoins level 4"},
    };
    for (const BrokenCase& c : cases) {
        const DataFolder folder;
        c.Break(folder);
        // Compares the whole message, since none of these ends in a part that varies. A load that
        // succeeds by mistake fails here too, unless it leaves exactly this text in Error.
        EXPECT_EQ(GameData::Load(folder.Path()).Error, c.ExpectedError) << c.Name;
    }
}

}  // namespace
}  // namespace mm
