// Reading the level file: the getters, one clear error per broken file, and the rules the game
// expects of the committed levels (each re-solved here).

#include "src/parkingdata/CarSkinProduct.h"
#include "src/parkingdata/EnvironmentSkinProduct.h"
#include "src/parkingdata/LevelDatabase.h"
#include "src/parkingdata/ParkingElementTypes.h"
#include "src/parkingdata/ParkingSolver.h"
#include "src/parkingdata/StoreDatabase.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <set>

namespace mm::Orvane {
namespace {

using nlohmann::json;

// Two small levels with one car type of each footprint and one obstacle type.
json SmallLevelFile() {
    // The positions matter to the tests that edit this file. In the first level the cone holds (2,
    // 0), the car (0, 0) and (0, 1), and the truck (1, 1) to (1, 3), so the truck already touches
    // the last row. In the second level the car at 90 degrees covers (1, 0) and (0, 0), with its
    // nose at x = 1.
    return json::parse(R"({
      "textures": {"placeholder": "p", "green": "g", "red": "r", "itemBackground": "b"},
      "movableObjects": [
        {"name": "Car1x2", "shopIndex": 0, "width": 1, "length": 2, "texture": "car", "horizontalOffset": 6, "verticalOffset": 3},
        {"name": "Truck1x3", "shopIndex": 1, "width": 1, "length": 3, "texture": "truck", "horizontalOffset": 6, "verticalOffset": 3}
      ],
      "obstacles": [
        {"name": "Cone", "shopIndex": 0, "width": 1, "length": 1, "texture": "cone", "horizontalOffset": 4, "verticalOffset": 4, "motion": "Fixed"}
      ],
      "levels": [
        {"width": 3, "height": 4, "minimumSwipes": 2,
         "obstacles": [{"type": "Cone", "x": 2, "y": 0, "angle": 0}],
         "movableObjects": [{"type": "Car1x2", "x": 0, "y": 0, "angle": 0}, {"type": "Truck1x3", "x": 1, "y": 1, "angle": 0}],
         "solution": [{"car": 0, "direction": "Up"}, {"car": 1, "direction": "Up"}]},
        {"width": 3, "height": 3, "minimumSwipes": 1, "obstacles": [],
         "movableObjects": [{"type": "Car1x2", "x": 1, "y": 0, "angle": 90}],
         "solution": [{"car": 0, "direction": "Right"}]}
      ]
    })");
}

// Each call edits a fresh copy, so one broken case cannot leak into the next. The edited document
// is turned back into text, which sends it through the same parsing as a real file. A null result
// means the load failed and the reason is in error.
std::unique_ptr<LevelDatabase> LoadSmall(const std::function<void(json&)>& edit, std::string& error) {
    json file = SmallLevelFile();
    edit(file);
    return LevelDatabase::LoadText(file.dump(), "levels.json", error);
}

TEST(LevelDatabaseTest, GettersReturnNoneOutsideTheirRange) {
    std::string error;
    const auto database = LoadSmall([](json&) {}, error);
    ASSERT_TRUE(database) << error;
    EXPECT_EQ(database->LevelsCount(), 2);
    // The getter hands out a plain pointer to the level that the database owns, not a copy.
    EXPECT_EQ(database->GetLevel(0), database->levels[0].get());
    EXPECT_EQ(database->GetObstacle(0)->name, "Cone");
    EXPECT_EQ(database->GetMovableObject(1)->name, "Truck1x3");
    // Both edges are tried: -1, and the count itself, which is the first index past the end.
    for (int index : {-1, 2}) EXPECT_EQ(database->GetLevel(index), nullptr) << index;
    for (int index : {-1, 1}) EXPECT_EQ(database->GetObstacle(index), nullptr) << index;
    for (int index : {-1, 2}) EXPECT_EQ(database->GetMovableObject(index), nullptr) << index;

    const Level& level = *database->GetLevel(0);
    EXPECT_EQ(level.Size(), glm::ivec2(3, 4));
    EXPECT_EQ(level.ObstaclesCount(), 1);
    // The type name was resolved while loading, so the placed car points at the very type object
    // in the database and comparing addresses is enough.
    EXPECT_EQ(level.MovableObjects()[1].MovableObject(), database->GetMovableObject(1));
    EXPECT_EQ(level.MovableObjects()[1].Position(), glm::ivec2(1, 1));
    EXPECT_EQ(level.solution.size(), 2u);
}

// One deliberate mistake: what labels a failure, edit makes the mistake in the small file, and
// error is a part of the expected message rather than all of it.
struct BrokenFileCase {
    const char* what;
    std::function<void(json&)> edit;
    const char* error;  // the error names the file, the level and the field
};

TEST(LevelDatabaseTest, BrokenFilesGiveOneErrorNamingFileLevelAndField) {
    // Indices in the messages count from 0. The truck moved to y = 2 covers rows 2, 3 and 4, and
    // row 4 is the first outside a field of height 4. The car moved to x = 2 lands on the cone's
    // cell (2, 0), and the message names the car, not the cone. With one car in the second level,
    // 0 is the only index its solution may use.
    const BrokenFileCase cases[] = {
        {"a text where a number belongs", [](json& f) { f["levels"][1]["movableObjects"][0]["x"] = "one"; },
         "levels.json: levels[1].movableObjects[0].x: must be a whole number"},
        {"a missing field", [](json& f) { f["levels"][0].erase("height"); },
         "levels.json: levels[0].height: missing"},
        {"an unknown type", [](json& f) { f["levels"][0]["obstacles"][0]["type"] = "Tree"; },
         "levels.json: levels[0].obstacles[0].type: \"Tree\" is not a known type"},
        {"a heading off the grid", [](json& f) { f["levels"][1]["movableObjects"][0]["angle"] = 45; },
         "levels[1].movableObjects[0].angle: must be 0, 90, 180 or 270"},
        {"a car over the field's edge", [](json& f) { f["levels"][0]["movableObjects"][1]["y"] = 2; },
         "levels[0].movableObjects[1]: covers cell (1, 4) outside the 3 x 4 field"},
        {"two elements on one cell", [](json& f) { f["levels"][0]["movableObjects"][0]["x"] = 2; },
         "levels[0].movableObjects[0]: covers cell (2, 0) that another element covers"},
        {"two car types of one footprint", [](json& f) { f["movableObjects"][1]["length"] = 2; },
         "\"Car1x2\" and \"Truck1x3\" share the footprint 1 x 2"},
        {"a single level", [](json& f) { f["levels"].erase(1); },
         "levels.json: levels: needs at least two levels"},
        {"a level without cars",
         [](json& f) {
             f["levels"][1]["movableObjects"] = json::array();
             // The solution is emptied too; otherwise its swipe would name a car that is gone, and
             // the file would hold two mistakes instead of one.
             f["levels"][1]["solution"] = json::array();
         },
         "levels[1].movableObjects: a level needs at least one car"},
        {"a solution naming a missing car", [](json& f) { f["levels"][1]["solution"][0]["car"] = 3; },
         "levels[1].solution[0].car: must be 0, got 3"},
    };
    for (const BrokenFileCase& c : cases) {
        std::string error;
        EXPECT_EQ(LoadSmall(c.edit, error), nullptr) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
}

TEST(LevelDatabaseTest, UnreadableFilesNameTheFile) {
    std::string error;
    EXPECT_EQ(LevelDatabase::LoadFile("/nonexistent/parking/levels.json", error), nullptr);
    EXPECT_NE(error.find("/nonexistent/parking/levels.json"), std::string::npos) << error;
    EXPECT_EQ(LevelDatabase::LoadText("{\"levels\": [", "levels.json", error), nullptr);
    // Searching backwards from position 0 can match only at the start, so this asks for a prefix
    // and leaves room for parser details after it.
    EXPECT_EQ(error.rfind("levels.json: not valid JSON", 0), 0u) << error;
}

// The committed levels: growing, inside their fields, each proven and its solution playable.
TEST(LevelDatabaseTest, CommittedLevelsAreSolvableInTheirRecordedSwipes) {
    std::string error;
    // MM_SOURCE_DIR has to be a string literal, since it is joined to the path at compile time.
    // The test then finds the file from whatever directory it runs in.
    const auto database = LevelDatabase::LoadFile(MM_SOURCE_DIR "/assets/parking/levels.json", error);
    ASSERT_TRUE(database) << error;
    ASSERT_GE(database->LevelsCount(), 2);
    const Level& first = *database->GetLevel(0);
    const Level& last = *database->GetLevel(database->LevelsCount() - 1);
    // Only the two ends are compared, so a level in between may be smaller than the one before it.
    EXPECT_LT(first.size.x * first.size.y, last.size.x * last.size.y);
    EXPECT_LT(first.movableObjects.size(), last.movableObjects.size());
    for (int i = 0; i < database->LevelsCount(); ++i) {
        const Level& level = *database->GetLevel(i);
        const ParkingSolution solution = SolveParkingLevel(level);
        // This stops at the first unsolved level, because the comparisons below need a finished
        // search. The isCut flag separates a search that gave up from a proof that no solution
        // exists.
        ASSERT_TRUE(solution.isSolved)
            << "level " << i << (solution.isCut ? " not proven" : " has no solution");
        EXPECT_EQ(solution.minimumSwipes, level.minimumSwipes) << "level " << i;
        // Together the three checks show that the stored solution is a shortest one: the solver
        // confirms the recorded minimum, the solution has that length, and the replay clears the
        // field with it.
        EXPECT_EQ(static_cast<int>(level.solution.size()), level.minimumSwipes) << "level " << i;
        EXPECT_TRUE(ReplayParkingSwipes(level, level.solution, error)) << "level " << i << ": " << error;
    }
}

// The measured curve beside the level file (written by the level tool) describes the committed
// levels, and they are in its order of difficulty.
TEST(LevelDatabaseTest, CommittedLevelsFollowTheirMeasuredCurve) {
    std::string error;
    const auto database = LevelDatabase::LoadFile(MM_SOURCE_DIR "/assets/parking/levels.json", error);
    ASSERT_TRUE(database) << error;
    // The window of levels 100 to 200 counted below needs this many levels.
    EXPECT_GE(database->LevelsCount(), 200);
    std::ifstream curve(MM_SOURCE_DIR "/assets/parking/curve.csv");
    std::string row;
    // The first row holds the column titles and is skipped.
    ASSERT_TRUE(std::getline(curve, row));
    double previousDifficulty = -1;
    int rows = 0, hardest = 0, needingInLevels21To40 = 0, needingInLevels100To200 = 0;
    while (std::getline(curve, row)) {
        int number = 0, cars = 0, swipes = 0, extra = 0, depth = 0;
        long long positions = 0;
        double deadEnds = 0;
        // The result is the number of fields read, so a short or malformed row fails here before
        // its zeros are used. Text after the seventh field is not looked at.
        ASSERT_EQ(std::sscanf(row.c_str(), "%d,%d,%d,%d,%d,%lld,%lf", &number, &cars, &swipes, &extra, &depth,
                              &positions, &deadEnds),
                  7)
            << row;
        // Rows must count up from 1 without gaps, which lets number - 1 serve as the level index.
        // The same expression advances the row count, so it must stay evaluated exactly once per
        // row.
        ASSERT_EQ(number, ++rows);
        const Level* level = database->GetLevel(number - 1);
        ASSERT_NE(level, nullptr) << row;
        EXPECT_EQ(static_cast<int>(level->movableObjects.size()), cars) << row;
        EXPECT_EQ(level->minimumSwipes, swipes) << row;
        // Every car needs at least one swipe to leave, so extra is what remains for moving cars
        // aside.
        EXPECT_EQ(swipes - cars, extra) << row;
        // With 12 swipes, 3 extra, depth 3 and a dead-end share of 0.1 this gives 12 + 1 + 2 = 15.
        // Dividing by 6.0 keeps the fraction that whole-number division would drop.
        const double difficulty = swipes + (extra + depth) / 6.0 + 20.0 * deadEnds;
        // The share is multiplied by 20, so an error of 0.0005 in it already shifts the difficulty
        // by 0.01.
        EXPECT_GE(difficulty, previousDifficulty - 0.01) << row;  // the table rounds the share
        previousDifficulty = difficulty;
        hardest = std::max(hardest, extra);
        if (number >= 21 && number <= 40 && extra > 0) ++needingInLevels21To40;
        if (number >= 100 && number <= 200 && extra > 0) ++needingInLevels100To200;
    }
    // A curve longer than the level file fails at the null check in the loop; this catches one
    // that is shorter.
    EXPECT_EQ(rows, database->LevelsCount());
    // The curve's promise: cars moved aside from about the 20th level, late levels mostly need
    // them, the hardest ten times over.
    EXPECT_GT(needingInLevels21To40, 0);
    EXPECT_GE(hardest, 10);
    // Levels 100 to 200 are 101 levels with both ends counted. The division gives 50, so at least
    // 51 must need extra swipes, a true majority.
    EXPECT_GT(needingInLevels100To200, 101 / 2);
}

// Every type of the level file has a model of its own footprint in every skin of the store.
TEST(LevelDatabaseTest, EverySkinHasAModelForEveryType) {
    std::string error;
    const auto database = LevelDatabase::LoadFile(MM_SOURCE_DIR "/assets/parking/levels.json", error);
    ASSERT_TRUE(database) << error;
    const auto store = StoreDatabase::CreateDefault();
    int carSkins = 0, environmentSkins = 0;
    for (const auto& product : store->products) {
        // The cast gives null for a product of another kind, so each product is checked only
        // against the element types its skin serves.
        if (const auto* skin = dynamic_cast<const CarSkinProduct*>(product.get())) {
            ++carSkins;
            for (const auto& type : database->movableObjects) {
                const CarTemplate* model = type->Prefab(skin);
                ASSERT_NE(model, nullptr) << skin->productName << " " << type->name;
                // The solver and the field count cells by the type's size, so a model of another
                // footprint would not match the cells its car occupies.
                EXPECT_EQ(model->Footprint(), type->Size()) << skin->productName << " " << type->name;
            }
        }
        if (const auto* skin = dynamic_cast<const EnvironmentSkinProduct*>(product.get())) {
            ++environmentSkins;
            for (const auto& type : database->obstacles) {
                const ObstacleTemplate* model = type->Prefab(skin);
                ASSERT_NE(model, nullptr) << skin->productName << " " << type->name;
                EXPECT_EQ(model->Footprint(), type->Size()) << skin->productName << " " << type->name;
            }
        }
    }
    // Without these counts the loop would pass on a store that has no skins at all.
    EXPECT_GE(carSkins, 2);
    EXPECT_GE(environmentSkins, 2);
    // A car type asks a car skin; anything else gives no model.
    EXPECT_EQ(database->GetMovableObject(0)->Prefab(nullptr), nullptr);
    const StoreProduct* environment = nullptr;
    // The last environment skin found is kept. If there were none, the check below would only
    // repeat the null case.
    for (const auto& product : store->products)
        if (dynamic_cast<const EnvironmentSkinProduct*>(product.get())) environment = product.get();
    EXPECT_EQ(database->GetMovableObject(0)->Prefab(environment), nullptr);
}

}  // namespace
}  // namespace mm::Orvane
