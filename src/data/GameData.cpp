/*
 * Reads the JSON table files into one GameData, checks them row by row and keeps the set the
 * running game uses. Load hands a fresh object to Loader, whose Run passes each file through
 * ReadFile to a method that fills and checks its tables. The order of files matters, because later
 * ones are checked against cars and equipment already stored. A DataError thrown on the way ends
 * the load and becomes the error text of the result. A loaded set reaches the game through
 * SetCurrent, after which Current returns it from one static pointer.
 */
#include "src/data/GameData.h"

#include "engine/core/Log.h"
#include "src/data/DataReader.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <sstream>

namespace mm {

namespace {

// Passed as the upper bound of a Float field that has a minimum but no maximum.
constexpr float NoMax = std::numeric_limits<float>::infinity();

// Holds the one pointer that SetCurrent, HasCurrent and Current share. As a function-local static
// it is built on first use, so it does not depend on the initialisation order of other globals.
std::shared_ptr<const GameData>& CurrentData() {
    static std::shared_ptr<const GameData> data;
    return data;
}

nlohmann::json ReadJson(const std::string& folder, const std::string& file) {
    // Binary mode keeps line ends as they are in the file, so the byte position in a parse error
    // matches the file on disk.
    std::ifstream stream(folder + "/" + file, std::ios::binary);
    if (!stream) throw DataError{fmt::format("{}: cannot be opened in {}", file, folder)};
    std::stringstream text;
    text << stream.rdbuf();
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& error) {
        // Turns the parser's own exception into a DataError, the one type Load catches; anything
        // else would leave Load as an exception.
        throw DataError{fmt::format("{}: not valid JSON (byte {}): {}", file, error.byte, error.what())};
    }
}

// Reads one file whose top level holds the named tables, and nothing else.
void ReadFile(const std::string& folder, const std::string& file,
              const std::function<void(DataReader&)>& read) {
    const nlohmann::json root = ReadJson(folder, file);
    DataReader reader(root, file, "");
    read(reader);
    // Must follow read: before that, no table has been asked for, so leftovers cannot be told from
    // tables still to be read.
    reader.Finish();
}

// An amount is kept up-normalised (value at most 1000 once the unit is above 0), the form the
// amount comparisons rely on.
void CheckAmount(DataReader& row, std::string_view valueField, float value, int unit) {
    // 1500 with unit 1 is refused, while 1000 with unit 1 passes. With unit 0 there is no limit
    // here, so 1500 passes too.
    if (unit > 0 && value > 1000) {
        row.Fail(valueField, fmt::format("{} with unit {} must be written as at most 1000 in a higher unit",
                                         value, unit));
    }
}

// Remembers the row of each key so that a second row with the same key, which no lookup would ever
// reach, is reported.
template <class Key>
class UniqueKeys {
public:
    // Stores a view and not a copy, so the field name must outlive this object; the callers pass
    // string literals.
    explicit UniqueKeys(std::string_view field) : _Field(field) {}
    void Add(DataReader& row, const Key& key, int index, std::string_view keyText) {
        // emplace leaves an existing entry alone, so the map keeps the first row of a key. If key
        // 7 stands in rows 2 and 5, row 5 is reported as repeating row 2.
        const auto [it, isNew] = _FirstRow.emplace(key, index);
        if (!isNew) row.Fail(_Field, fmt::format("{} repeats row {}", keyText, it->second));
    }

private:
    std::string_view _Field;
    std::map<Key, int> _FirstRow;
};

// Walks the enumeration by number, so its values must run from 0 without gaps, in the same order
// as the names. A caller passes first to exempt the leading names, for instance 1 to skip number
// 0.
template <class Enum, size_t N>
void RequireEvery(DataReader& file, std::string_view table, const std::array<std::string_view, N>& names,
                  const std::function<bool(Enum)>& isPresent, size_t first = 0) {
    for (size_t i = first; i < N; ++i) {
        if (!isPresent(static_cast<Enum>(i))) file.Fail(table, fmt::format("has no row for {}", names[i]));
    }
}

void RequireRows(DataReader& file, std::string_view table, int count) {
    if (count == 0) file.Fail(table, "must have at least one row");
}

// The weights are relative and need not add up to 100. Weights 0 and 5 pass, and a single 0 just
// rules that entry out; 0 and 0 fail, as nothing could be drawn.
int CheckWeights(DataReader& row, std::string_view table, int total) {
    if (total <= 0) row.Fail(table, "weights must add up to more than 0");
    return total;
}

// Fills the GameData it is given, one method per file. Checks that span tables look up rows
// already stored in _Data, so a method may rely only on files read before its own.
class Loader {
public:
    Loader(const std::string& folder, GameData& data) : _Folder(folder), _Data(data) {}

    // Cars come first because CarLevel, used for the images and the reward boxes, takes its upper
    // bound from them. Equipment must precede icons, which are checked against the stored ability
    // levels.
    void Run() {
        ReadFile(_Folder, "cars.json", [&](DataReader& f) { Cars(f); });
        ReadFile(_Folder, "car_images.json", [&](DataReader& f) { CarImages(f); });
        ReadFile(_Folder, "player_levels.json", [&](DataReader& f) { PlayerLevels(f); });
        ReadFile(_Folder, "offline.json", [&](DataReader& f) { Offline(f); });
        ReadFile(_Folder, "rewards.json", [&](DataReader& f) { Rewards(f); });
        ReadFile(_Folder, "missions.json", [&](DataReader& f) { Missions(f); });
        ReadFile(_Folder, "equipment.json", [&](DataReader& f) { Equipment(f); });
        ReadFile(_Folder, "icons.json", [&](DataReader& f) { Icons(f); });
        ReadFile(_Folder, "units.json", [&](DataReader& f) { Units(f); });
    }

private:
    // Gives 0 until the car table has been read, which would leave CarLevel the impossible range 1
    // to 0.
    int MaxCar() const { return _Data.ItemNodes.GetMaxLevel(); }
    int CarLevel(DataReader& row, std::string_view field) { return row.Int(field, 1, MaxCar()); }

    void Cars(DataReader& file) {
        auto& cars = _Data.ItemNodes._ItemNodeDatas;
        // Rows runs the lambda once per table row with its index and returns the row count; the
        // other tables are read the same way.
        const int count = file.Rows("ItemNodeGroupData", [&](DataReader& row, int i) {
            ItemNodeData car;
            car.Name = row.String("Name");
            car.CurrencyId = row.Enumeration<CurrencyEnums::CurrencyId>("CurrencyId", CurrencyEnums::Names);
            // Merges make level + 1 and every box falls back to level 1, so levels run 1, 2, 3...
            car.Level = row.Int("Level", i + 1, i + 1);
            car.PerCircleTime = row.Float("PerCircleTime", 0, NoMax, true);
            car.ProfitPerSec = row.Float("ProfitPerSec", 0, NoMax);
            car.ProfitPerSecUnit = row.Int("ProfitPerSecUnit", 0);
            CheckAmount(row, "ProfitPerSec", car.ProfitPerSec, car.ProfitPerSecUnit);
            car.Exp = row.Int("Exp", 0);
            car.Prices = row.Float("Prices", 0, NoMax);
            car.PricesUnit = row.Int("PricesUnit", 0);
            CheckAmount(row, "Prices", car.Prices, car.PricesUnit);
            // A factor of at least 1 means that buying a car never lowers its next price.
            car.PricesCoefficient = row.Float("PricesCoefficient", 1, NoMax);
            car.BuyFromLevel = row.Int("BuyFromLevel", 0);
            cars.push_back(std::move(car));
        });
        // Stands ahead of the other tables in this file, whose level fields have no valid value
        // while there are no cars.
        if (count == 0) file.Fail("ItemNodeGroupData", "must hold car level 1");

        // The lambda stores the row and returns its level, which CarTable needs to find repeated
        // and missing levels.
        CarTable(file, "ItemShopDetail", [&](DataReader& row) {
            ItemShopProperty p;
            p.Level = CarLevel(row, "Level");
            p.Name = row.String("Name");
            p.Speed = row.Float("Speed", 0, 1);
            p.Earning = row.Float("Earning", 0, 1);
            _Data.ShopDetail._ItemShopProperties.push_back(p);
            return p.Level;
        });
        // Not read through CarTable, because a car outside every diamond window may go without a
        // price. Only repeats are refused here; the loop below finds the gaps that matter.
        UniqueKeys<int> priced("Level");
        file.Rows("ItemDiamondPrices", [&](DataReader& row, int i) {
            ItemDiamondPrices::Row p{CarLevel(row, "Level"), row.Int("Price", 1)};
            priced.Add(row, p.Level, i, fmt::format("car level {}", p.Level));
            _Data.DiamondPrices._ItemDiamondProperties.push_back(p);
        });
        // Every level the shop can put in its diamond window needs a diamond price.
        for (size_t i = 0; i < cars.size(); ++i) {
            // The window is the two levels after BuyFromLevel, cut off at the top car.
            // BuyFromLevel 3 needs prices for levels 4 and 5, but only for 4 if the table ends
            // there.
            for (int level = cars[i].BuyFromLevel + 1; level <= cars[i].BuyFromLevel + 2 && level <= MaxCar();
                 ++level) {
                // Stored prices are at least 1, so a negative result can only mean that the level
                // has no row.
                if (_Data.DiamondPrices.GetPrice(level) < 0) {
                    file.Fail(
                        "ItemDiamondPrices",
                        fmt::format("has no price for car level {} (diamond window of ItemNodeGroupData[{}])",
                                    level, i));
                }
            }
        }
        CarTable(file, "ColorData", [&](DataReader& row) {
            const auto c = row.Rgba("Color");
            _Data.TrailColors._ColorProperties.push_back(
                {CarLevel(row, "Level"), Color(c[0], c[1], c[2], c[3])});
            // The level went straight into the stored row, so it is read back from there.
            return _Data.TrailColors._ColorProperties.back().Level;
        });
    }

    // A table with one row per car level: rows are unique and every car level has one.
    void CarTable(DataReader& file, std::string_view table, const std::function<int(DataReader&)>& read) {
        // Repeats are caught while the rows are read, gaps only after the last one, so the rows
        // may come in any order. With three cars, rows 3 and 1 lead to an error for level 2.
        UniqueKeys<int> levels("Level");
        std::set<int> seen;
        file.Rows(table, [&](DataReader& row, int i) {
            const int level = read(row);
            levels.Add(row, level, i, fmt::format("car level {}", level));
            seen.insert(level);
        });
        for (int level = 1; level <= MaxCar(); ++level) {
            if (!seen.contains(level)) file.Fail(table, fmt::format("has no row for car level {}", level));
        }
    }

    void CarImages(DataReader& file) {
        // Both picture tables have the same shape, so one loop reads them. The pairs hold
        // pointers, so the rows land in _Data itself and not in a copy.
        for (auto [table, image] : {std::pair{"DisplayItemImage", &_Data.DisplayItemImage},
                                    std::pair{"MovingItemImage", &_Data.MovingItemImage}}) {
            // The init-capture gives the lambda its own copy of the pointer, as not every compiler
            // lets a structured binding be captured by name.
            CarTable(file, table, [&, image = image](DataReader& row) {
                image->_Item.push_back({CarLevel(row, "Level"), row.String("Texture")});
                return image->_Item.back().Level;
            });
        }
    }

    void PlayerLevels(DataReader& file) {
        auto& rows = _Data.Levels._LevelProperties;
        const int count = file.Rows("LevelData", [&](DataReader& row, int i) {
            LevelProperty p;
            p.Level = row.Int("Level", i + 1, i + 1);
            // At least 1, so no player level can be completed without experience.
            p.LevelUpExp = row.Int("LevelUpExp", 1);
            // The board never shrinks: a smaller board would drop the cars standing on it.
            const int minItem = rows.empty() ? 1 : rows.back().MaxItem;
            const int minInPlay = rows.empty() ? 1 : rows.back().MaxItemInPlay;
            p.MaxItem = row.Int("MaxItem", minItem, GameData::BoardCells);
            // Bounded below by the previous row and above by this row's board. After a row with
            // MaxItem 8 and MaxItemInPlay 3, the next needs MaxItem from 8 to 20 and MaxItemInPlay
            // from 3 to that MaxItem.
            p.MaxItemInPlay = row.Int("MaxItemInPlay", minInPlay, p.MaxItem);
            rows.push_back(p);
        });
        RequireRows(file, "LevelData", count);
    }

    void Offline(DataReader& file) {
        auto& rows = _Data.Offline._OfflineProperties;
        const int count = file.Rows("OfflineData", [&](DataReader& row, int) {
            OfflineProperty p;
            // Start times must strictly rise: after a row starting at 60, the next may start at 61
            // at the earliest.
            p.Min_Time = row.Int("Min_Time", rows.empty() ? 0 : rows.back().Min_Time + 1);
            p.Max_time = row.Int("Max_time", p.Min_Time);
            p.PercentProfit = row.Int("PercentProfit", 0, 100);
            rows.push_back(p);
        });
        RequireRows(file, "OfflineData", count);
    }

    // Reads either kind of box, as both tables share one layout: a row per player level, each with
    // a nested list of car levels and weights.
    void BoxTable(DataReader& file, std::string_view table, RandomReward& target) {
        const int count = file.Rows(table, [&](DataReader& row, int i) {
            RandomRewardProperty p;
            // A gap would hand that player level car level 1 only.
            p.Level = row.Int("Level", i + 1, i + 1);
            // Declared inside the row lambda, so every player level starts from 0 and its weights
            // must stand on their own.
            int total = 0;
            row.Rows("Details", [&](DataReader& detail, int) {
                // CarLevel keeps a box from holding a car that the car table lacks.
                RandomRewardDetails d{CarLevel(detail, "ItemLevel"), detail.Int("Percent", 0)};
                total += d.Percent;
                p.Details.push_back(d);
            });
            CheckWeights(row, "Details", total);
            // Moved only once its details are complete and checked; p is not used afterwards.
            target._RewardProperties.push_back(std::move(p));
        });
        RequireRows(file, table, count);
    }

    void Rewards(DataReader& file) {
        BoxTable(file, "RandomReward", _Data.RandomRewards);
        BoxTable(file, "RandomTouchBox", _Data.RandomTouchBox);

        // The wheel is one draw over the whole table, so its weights are summed across all rows,
        // unlike the boxes with a sum per row.
        int total = 0;
        UniqueKeys<RewardEnums::RewardId> sectors("Id");
        auto& wheel = _Data.WheelLucky._WheelLuckyProperties;
        file.Rows("WheelLuckyData", [&](DataReader& row, int i) {
            WheelLuckyProperty p;
            p.Id = row.Enumeration<RewardEnums::RewardId>("Id", RewardEnums::Names);
            // Cash is a valid name in the enumeration, which other reward tables accept, so it has
            // to be refused here by hand.
            if (p.Id == RewardEnums::RewardId::Cash) row.Fail("Id", "Cash cannot be won on the wheel");
            // The wheel always stops on an id's first sector, so a second one could never be landed on.
            sectors.Add(row, p.Id, i, RewardEnums::Names[static_cast<size_t>(p.Id)]);
            p.Quantity = row.Int("Quantity", 1);
            p.Percent = row.Int("Percent", 0);
            p.Icon = row.String("Icon");
            total += p.Percent;
            wheel.push_back(p);
        });
        // Comes before the weight check, so an empty table is reported as having no rows and not
        // as having a weight sum of 0.
        RequireRows(file, "WheelLuckyData", static_cast<int>(wheel.size()));
        CheckWeights(file, "WheelLuckyData", total);

        // Reset before the second table; with the wheel's sum left in, bonus weights that are all
        // 0 would pass.
        total = 0;
        UniqueKeys<BonusEnums::BonusId> offers("BonusId");
        auto& bonus = _Data.Bonus._BonusProperties;
        file.Rows("BonusData", [&](DataReader& row, int i) {
            BonusProperty p;
            p.BonusId = row.Enumeration<BonusEnums::BonusId>("BonusId", BonusEnums::Names);
            if (p.BonusId == BonusEnums::BonusId::None)
                row.Fail("BonusId", "None would pay nothing for an advertisement");
            offers.Add(row, p.BonusId, i, BonusEnums::Names[static_cast<size_t>(p.BonusId)]);
            p.quantity = row.Int("quantity", 1);
            p.Icon = row.String("Icon");
            p.Percents = row.Int("Percents", 0);
            total += p.Percents;
            bonus.push_back(p);
        });
        RequireRows(file, "BonusData", static_cast<int>(bonus.size()));
        CheckWeights(file, "BonusData", total);
    }

    // Serves daily quests and kept missions alike. Three nested Rows calls read mission, stage and
    // reward, and each object is completed before it moves into its parent. Repeated kinds are
    // refused within one list only, so the same kind may appear in both.
    void MissionList(DataReader& file, std::string_view table, std::vector<MissionData>& target) {
        UniqueKeys<MissionEnums::MissionId> kinds("_MissionId");
        const int count = file.Rows(table, [&](DataReader& row, int i) {
            MissionData mission;
            mission._MissionId = row.Enumeration<MissionEnums::MissionId>("_MissionId", MissionEnums::Names);
            if (mission._MissionId == MissionEnums::MissionId::None)
                row.Fail("_MissionId", "None is not a mission");
            kinds.Add(row, mission._MissionId, i,
                      MissionEnums::Names[static_cast<size_t>(mission._MissionId)]);
            // Stages are numbered from 0, unlike car, player and ability levels, which start at 1.
            // The third stage of a mission must therefore say Level 2.
            const int stages = row.Rows("_MissionProperties", [&](DataReader& stageRow, int s) {
                MissionProperty stage;
                // Stored stage numbers start at 0 and a claim moves to the next one.
                stage.Level = stageRow.Int("Level", s, s);
                stage.PlayerLevelUnlock = stageRow.Int("PlayerLevelUnlock", 0);
                stage.QuantityTarget = stageRow.Int("QuantityTarget", 1);
                stage.LevelTarget = stageRow.Int("LevelTarget", 0);
                const int rewards = stageRow.Rows("_MissionReward", [&](DataReader& rewardRow, int) {
                    MissionReward reward;
                    reward.RewardId =
                        rewardRow.Enumeration<RewardEnums::RewardId>("RewardId", RewardEnums::Names);
                    reward.Value = rewardRow.Int("Value", 1);
                    reward.Unit = rewardRow.Int("Unit", 0);
                    stage._MissionReward.push_back(reward);
                });
                // Reported on the stage, so the message points at the stage at fault; a mission
                // without stages is reported on the mission row.
                if (rewards == 0) stageRow.Fail("_MissionReward", "must have at least one reward");
                mission._MissionProperties.push_back(std::move(stage));
            });
            if (stages == 0) row.Fail("_MissionProperties", "must have at least one stage");
            target.push_back(std::move(mission));
        });
        RequireRows(file, table, count);
    }

    void Missions(DataReader& file) {
        MissionList(file, "DailyQuest", _Data.DailyQuest);
        MissionList(file, "MissionData", _Data.Missions);
    }

    // Shared by the table rows and the single boost object. It checks each field by itself;
    // whether Id is unique and Level follows on is left to Equipment, which sees the rows
    // together.
    EquipmentData EquipmentRow(DataReader& row) {
        EquipmentData e;
        e.Id = row.Int("Id", 0);
        e.Name = row.String("Name");
        e.AbilityId = row.Enumeration<EquipmentEnums::AbilityId>("AbilityId", EquipmentEnums::Names);
        if (e.AbilityId == EquipmentEnums::AbilityId::None) row.Fail("AbilityId", "None is not an ability");
        e.CurrencyId = row.Enumeration<CurrencyEnums::CurrencyId>("CurrencyId", CurrencyEnums::Names);
        // A discount of 100 % or more would make cars free or pay the player for buying them.
        const float maxValue = e.AbilityId == EquipmentEnums::AbilityId::DiscountBuy ? 0.9f : NoMax;
        // For DiscountBuy the value is a fraction: 0.9 is the largest accepted and takes off 90 %.
        // AbilityId has to be read before this, since it selects the limit.
        e.Value = row.Float("Value", 0, maxValue);
        e.Price = row.Float("Price", 0, NoMax);
        e.PriceUnit = row.Int("PriceUnit", 0);
        CheckAmount(row, "Price", e.Price, e.PriceUnit);
        e.Level = row.Int("Level", 1);
        return e;
    }

    void Equipment(DataReader& file) {
        UniqueKeys<int> ids("Id");
        // Highest level read so far for each ability, so rows of different abilities may be mixed
        // as long as each ability's own levels rise in order.
        std::map<EquipmentEnums::AbilityId, int> lastLevel;
        auto& rows = _Data.Equipment._EquipmentData;
        file.Rows("EquipmentGroupData", [&](DataReader& row, int i) {
            EquipmentData e = EquipmentRow(row);
            ids.Add(row, e.Id, i, fmt::format("Id {}", e.Id));
            // Only the next level can be bought, so an ability's levels run 1, 2, 3...
            const int expected = lastLevel[e.AbilityId] + 1;
            if (e.Level != expected) {
                row.Fail("Level",
                         fmt::format("must be {} (the next level of {}), got {}", expected,
                                     EquipmentEnums::Names[static_cast<size_t>(e.AbilityId)], e.Level));
            }
            lastLevel[e.AbilityId] = e.Level;
            rows.push_back(std::move(e));
        });
        RequireRows(file, "EquipmentGroupData", static_cast<int>(rows.size()));
        // Kept out of the group above, so this row takes no part in the checks for unique Ids and
        // consecutive levels.
        file.Object("EquipmentMultiRewardCoins", [&](DataReader& row) {
            _Data.EquipmentMultiRewardCoins = EquipmentRow(row);
            // EquipmentRow accepts every ability but None, so the one that belongs here is checked
            // afterwards.
            if (_Data.EquipmentMultiRewardCoins.AbilityId != EquipmentEnums::AbilityId::MultiRewardCoins) {
                row.Fail("AbilityId", "must be MultiRewardCoins");
            }
        });
    }

    // A picture table keyed by one enumeration, with a row for each id from `first` on.
    template <class Row, class Enum, size_t N>
    void IconTable(DataReader& file, std::string_view table, std::string_view keyField,
                   const std::array<std::string_view, N>& names, std::string_view pictureField,
                   std::vector<Row>& rows, Enum Row::*key, Picture Row::*picture, size_t first = 0) {
        // The member pointers key and picture let one function fill row types whose fields have
        // different names, such as BoxId and Icon or CurrencyId and IconCurrency.
        UniqueKeys<Enum> keys(keyField);
        file.Rows(table, [&](DataReader& r, int i) {
            Row row{};
            row.*key = r.template Enumeration<Enum>(keyField, names);
            keys.Add(r, row.*key, i, names[static_cast<size_t>(row.*key)]);
            row.*picture = r.String(pictureField);
            rows.push_back(std::move(row));
        });
        // Runs after all rows are stored, because an id is missing only if no row in the whole
        // table has it.
        RequireEvery<Enum>(
            file, table, names,
            [&](Enum id) {
                return FindFirst(rows, [&](const Row& row) { return row.*key == id; }) != nullptr;
            },
            first);
    }

    void Icons(DataReader& file) {
        IconTable(file, "BoxData", "BoxId", BoxEnums::Names, "Icon", _Data.Boxes._BoxProperties,
                  &BoxData::Row::BoxId, &BoxData::Row::Icon);
        IconTable(file, "CurrencyImage", "CurrencyId", CurrencyEnums::Names, "IconCurrency",
                  _Data.CurrencyImages._CurrencyProperties, &CurrencyImage::Row::CurrencyId,
                  &CurrencyImage::Row::IconCurrency);
        IconTable(file, "RewardIcon", "Id", RewardEnums::Names, "Icon",
                  _Data.RewardIcons._RewardIconProperties, &RewardIcon::Row::Id, &RewardIcon::Row::Icon);
        // The final 1 starts the completeness check at the second name, so number 0 needs no
        // picture. The same holds for EquipmentIconData below.
        IconTable(file, "MissionIcon", "MissionId", MissionEnums::Names, "Icon",
                  _Data.MissionIcons._MissionIconProperties, &MissionIcon::Row::MissionId,
                  &MissionIcon::Row::Icon, 1);
        IconTable(file, "EquipmentIconData", "Id", EquipmentEnums::Names, "Icon",
                  _Data.EquipmentIcons._EquipmentIconProperties, &EquipmentIconData::Row::Id,
                  &EquipmentIconData::Row::Icon, 1);
        IconTable(file, "LanguageIcon", "Id", LanguageEnums::Names, "Icon",
                  _Data.LanguageIcons._LanguageProperties, &LanguageIcon::Row::Id, &LanguageIcon::Row::Icon);

        // The key is the pair, so an ability may have many levels and a level many abilities; only
        // the same pair twice is refused.
        UniqueKeys<std::pair<EquipmentEnums::AbilityId, int>> pairs("Level");
        auto& images = _Data.EquipmentImages._EquipmentImageProperties;
        file.Rows("EquipmentImage", [&](DataReader& row, int i) {
            EquipmentImage::Row image;
            image.id = row.Enumeration<EquipmentEnums::AbilityId>("id", EquipmentEnums::Names);
            image.Level = row.Int("Level", 1);
            pairs.Add(row, {image.id, image.Level}, i,
                      fmt::format("{} level {}", EquipmentEnums::Names[static_cast<size_t>(image.id)],
                                  image.Level));
            image.Texture = row.String("Texture");
            const auto c = row.Rgba("Color");
            image.Color = Color(c[0], c[1], c[2], c[3]);
            images.push_back(std::move(image));
        });
        // Each ability level on sale must have a picture. GetSpriteWithAbility gives an empty
        // picture when no row matches, and that is what the test looks for. The separate
        // EquipmentMultiRewardCoins row is not in this list and is not checked.
        for (const EquipmentData& e : _Data.Equipment._EquipmentData) {
            if (_Data.EquipmentImages.GetSpriteWithAbility(e.AbilityId, e.Level).empty()) {
                file.Fail("EquipmentImage",
                          fmt::format("has no row for {} level {}",
                                      EquipmentEnums::Names[static_cast<size_t>(e.AbilityId)], e.Level));
            }
        }
    }

    void Units(DataReader& file) {
        UniqueKeys<std::string> suffixes("Extension");
        auto& rows = _Data.Units._UnitProperties;
        const int count = file.Rows("Unit", [&](DataReader& row, int i) {
            UnitProperty p;
            // The Id must equal the row index, so the first row is 0 and a unit number is also its
            // place in the table.
            p.Id = row.Int("Id", i, i);
            p.Extension = row.String("Extension");
            // The suffix is put in quotes so that an empty or blank one can still be seen in the
            // message.
            suffixes.Add(row, p.Extension, i, "\"" + p.Extension + "\"");
            rows.push_back(std::move(p));
        });
        RequireRows(file, "Unit", count);
    }

    // A reference, so the caller's string must live until Run returns; Load builds and runs the
    // Loader in one expression.
    const std::string& _Folder;
    GameData& _Data;
};

}  // namespace

GameDataResult GameData::Load(const std::string& folder) {
    // Created non-const so the Loader can fill it; it turns into a pointer to const on return, and
    // the tables are read-only from then on.
    auto data = std::make_shared<GameData>();
    try {
        Loader(folder, *data).Run();
    } catch (const DataError& error) {
        // The partly filled tables are dropped here, so a caller gets either a complete set or
        // none.
        return {nullptr, error.Text};
    }
    return {std::move(data), {}};
}

// Replaces the pointer and gives up this holder's share of the old set. References taken from
// Current earlier stay valid only while someone else still owns that set. Passing null brings back
// the state in which HasCurrent is false.
void GameData::SetCurrent(std::shared_ptr<const GameData> data) {
    CurrentData() = std::move(data);
}

bool GameData::HasCurrent() {
    return CurrentData() != nullptr;
}

const GameData& GameData::Current() {
    if (const auto& data = CurrentData()) return *data;
    // Lives until the program ends, so the returned reference stays valid even with nothing
    // installed. Lookups on it then take their ordinary path for a missing row.
    static const GameData empty;
    // Keeps the error to one line per run, however often the tables are asked for.
    static bool isLogged = false;
    if (!isLogged) {
        isLogged = true;
        Log::Error("[Game Data] No tables were loaded; every table is empty.");
    }
    return empty;
}

}  // namespace mm
