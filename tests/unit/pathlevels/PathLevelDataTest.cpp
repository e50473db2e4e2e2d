// Reading a level file: faults name the file and the field, and a written level reads back.

#include "src/pathlevels/data/PathLevelData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace mm;

namespace {

// Builds the valid two-car level that the tests write out and read back, or spoil in one place to
// see which field the error names. Its columns and rows stay at their defaults, and the expected
// errors count on those: columns 0..4 and 40 cells in all. Changing a cell here can also change
// which fault a spoiled copy reports.
PathLevelData TwoCarLevel() {
    PathLevelData level;
    level.number = 7;
    level.cars = {{1, 3, false, {0, 0}, {4, 7}, 0}, {2, 9, true, {1, 0}, {3, 7}, 90}};
    level.obstacles = {{2, 3}};
    level.coins = {{2, 4}};
    level.routes = {{{0, 0}, {0, 1}}, {{1, 0}, {1, 1}}};
    return level;
}

TEST(PathLevelDataTest, AWrittenLevelReadsBack) {
    PathLevelData level = TwoCarLevel();
    // Goes through text and not just the JSON object, so the written form itself is tested.
    PathLevelLoad load = ParsePathLevel(ToJson(level).dump(), "level");
    ASSERT_TRUE(load.level) << load.error;
    EXPECT_EQ(load.level->cars.size(), 2u);
    EXPECT_EQ(load.level->cars[1].isTruck, true);
    EXPECT_EQ(load.level->cars[1].heading, 90);
    EXPECT_EQ(load.level->obstacles, level.obstacles);
    EXPECT_EQ(load.level->routes, level.routes);
}

TEST(PathLevelDataTest, BadFilesNameTheFaultyField) {
    const struct {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing. Each one makes a
        // single change, so the reported field can be traced to it.
        void (*spoil)(nlohmann::json&);
        const char* error;
    } cases[] = {
        {"missing number", [](nlohmann::json& j) { j.erase("number"); }, "number: missing"},
        {"cell outside",
         [](nlohmann::json& j) {
             // The first number of a cell is its column, so 9 falls outside 0..4 while the row 0
             // is fine.
             j["coins"][0] = {9, 0};
         },
         "coins[0][0]: 9 is outside 0..4"},
        {"slot twice", [](nlohmann::json& j) { j["cars"][1]["slot"] = 1; },
         "cars[1].slot: slot 1 is used twice"},
        {"shared cell",
         [](nlohmann::json& j) {
             // Car 1 already starts on [0, 0].
             j["obstacles"][0] = {0, 0};
         },
         "obstacles[0]: cell [0, 0] is already"},
        {"no cars", [](nlohmann::json& j) { j["cars"] = nlohmann::json::array(); },
         "cars: expected 1..4 cars"},
        {"text for a number", [](nlohmann::json& j) { j["rows"] = "8"; }, "rows: expected a whole number"},
        {"routes short", [](nlohmann::json& j) { j["routes"].erase(1); },
         "routes: expected one route per car"},
        {"a coin twice",
         [](nlohmann::json& j) {
             j["coins"].push_back({2, 4});
         },
         "coins[1]: cell [2, 4] already holds coins[0]"},
        {"more coins than cells",
         [](nlohmann::json& j) {
             // One coin is there already, which makes 601. The added coins are also duplicates,
             // yet the error expected is the total and not the repeated cell.
             for (int i = 0; i < 600; ++i) j["coins"].push_back({2, 4});
         },
         "coins: 601 coins for 40 cells"},
    };
    for (const auto& c : cases) {
        // A fresh copy for every case keeps one fault from hiding the next.
        nlohmann::json file = ToJson(TwoCarLevel());
        c.spoil(file);
        PathLevelLoad load = ParsePathLevel(file.dump(), "level_007.json");
        EXPECT_FALSE(load.level) << c.name;
        // The error must contain the file name directly followed by the field; more text may come
        // after it.
        EXPECT_NE(load.error.find(std::string("level_007.json: ") + c.error), std::string::npos)
            << c.name << ": " << load.error;
    }
    // Text that is not JSON must come back as an error in the result, not as an exception from the
    // parser.
    EXPECT_EQ(ParsePathLevel("{", "x.json").error, "x.json: not valid JSON");
}

}  // namespace
