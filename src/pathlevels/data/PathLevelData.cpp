/*
 * Converts path levels between JSON and PathLevelData. Loading reads the whole file as text,
 * parses it, then checks it field by field in ReadLevel. The helpers throw at the first bad field,
 * and ParsePathLevel turns that into an error string, so a caller gets either a full level or a
 * message. The grid size has to be read before any cell, because cells are checked against it.
 */
#include "src/pathlevels/data/PathLevelData.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace mm {

namespace {

using nlohmann::json;

// Thrown inside the parser only; ParsePathLevel turns it into the load's error.
struct LevelFieldError {
    // The field path and its fault, such as "cars[0].slot: missing"; ParsePathLevel puts the
    // source name in front.
    std::string message;
};

// Never returns, so callers can use a value straight after its check without an else branch.
[[noreturn]] void FailField(const std::string& path, const std::string& what) {
    throw LevelFieldError{fmt::format("{}: {}", path, what)};
}

// Returns a reference into `node`, so the parsed document must outlive it. An empty `path` means
// the root, which makes the message "number: missing" instead of ".number: missing".
const json& FieldOf(const json& node, const std::string& path, const char* name) {
    if (!node.is_object()) FailField(path, "expected an object");
    auto it = node.find(name);
    if (it == node.end()) FailField(path.empty() ? std::string(name) : path + "." + name, "missing");
    return *it;
}

int IntOf(const json& node, const std::string& path, int min, int max) {
    // A value written as 5.0 is stored by the parser as a float and is refused here.
    if (!node.is_number_integer()) FailField(path, "expected a whole number");
    int64_t value = node.get<int64_t>();
    // Compared at 64 bits before the cast, so a value too large for int is reported instead of
    // being cut down into range.
    if (value < min || value > max) FailField(path, fmt::format("{} is outside {}..{}", value, min, max));
    return static_cast<int>(value);
}

// Needs level.columns and level.rows already set: with 5 columns, the accepted columns are 0 to 4.
PathCell CellOf(const json& node, const std::string& path, const PathLevelData& level) {
    if (!node.is_array() || node.size() != 2) FailField(path, "expected [column, row]");
    // Braced initialisers run left to right, so a bad column is reported before a bad row.
    PathCell cell{IntOf(node[0], path + "[0]", 0, level.columns - 1),
                  IntOf(node[1], path + "[1]", 0, level.rows - 1)};
    return cell;
}

// An empty list is accepted. The index goes into the path, so a bad column in the third obstacle
// is reported as "obstacles[2][0]".
std::vector<PathCell> CellsOf(const json& node, const std::string& path, const PathLevelData& level) {
    if (!node.is_array()) FailField(path, "expected a list of cells");
    std::vector<PathCell> cells;
    for (size_t i = 0; i < node.size(); ++i)
        cells.push_back(CellOf(node[i], fmt::format("{}[{}]", path, i), level));
    return cells;
}

json CellJson(PathCell cell) {
    return json::array({cell.column, cell.row});
}

json CellsJson(const std::vector<PathCell>& cells) {
    // Starts as an array, since a default json value is null and an empty list would then be
    // written as null instead of [].
    json list = json::array();
    for (PathCell cell : cells) list.push_back(CellJson(cell));
    return list;
}

// Starts, parking places and obstacles each need a cell of their own.
void CheckCellsApart(const PathLevelData& level) {
    // Each claimed cell with the field that claimed it. A repeat throws, so this never outgrows
    // the grid and the linear search stays short.
    std::vector<std::pair<PathCell, std::string>> taken;
    auto take = [&taken](PathCell cell, std::string what) {
        for (auto& [other, name] : taken)
            if (other == cell)
                FailField(what,
                          fmt::format("cell [{}, {}] is already used by {}", cell.column, cell.row, name));
        // Moved only after the search, because FailField still needs `what` when a cell is taken.
        taken.emplace_back(cell, std::move(what));
    };
    for (size_t i = 0; i < level.cars.size(); ++i) {
        take(level.cars[i].start, fmt::format("cars[{}].start", i));
        take(level.cars[i].park, fmt::format("cars[{}].park", i));
    }
    for (size_t i = 0; i < level.obstacles.size(); ++i)
        take(level.obstacles[i], fmt::format("obstacles[{}]", i));
}

// One coin per cell: repeated coins would only pile up (thousands of them stall the level).
void CheckCoinsApart(const PathLevelData& level) {
    // Compares each pair once and blames the later coin: if coins[3] repeats coins[1], the error
    // names coins[3]. Coins are compared only with each other, so one may lie on a start, a
    // parking place or an obstacle.
    for (size_t i = 0; i < level.coins.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (level.coins[j] == level.coins[i])
                FailField(fmt::format("coins[{}]", i),
                          fmt::format("cell [{}, {}] already holds coins[{}]", level.coins[i].column,
                                      level.coins[i].row, j));
}

PathLevelData ReadLevel(const json& root) {
    PathLevelData level;
    level.number = IntOf(FieldOf(root, "", "number"), "number", 1, 9999);
    level.columns = IntOf(FieldOf(root, "", "columns"), "columns", 2, PathLevelData::kMaxColumns);
    level.rows = IntOf(FieldOf(root, "", "rows"), "rows", 2, PathLevelData::kMaxRows);

    const json& cars = FieldOf(root, "", "cars");
    if (!cars.is_array() || cars.empty() || cars.size() > PathLevelData::kMaxCars)
        FailField("cars", fmt::format("expected 1..{} cars", PathLevelData::kMaxCars));
    for (size_t i = 0; i < cars.size(); ++i) {
        std::string path = fmt::format("cars[{}]", i);
        PathLevelCar car;
        car.slot = IntOf(FieldOf(cars[i], path, "slot"), path + ".slot", 1, PathLevelData::kMaxCars);
        // Slots must differ but need not be consecutive or in order: two cars may use slots 4 and
        // 2.
        for (const PathLevelCar& other : level.cars)
            if (other.slot == car.slot)
                FailField(path + ".slot", fmt::format("slot {} is used twice", car.slot));
        car.model = IntOf(FieldOf(cars[i], path, "model"), path + ".model", 1, 999);
        const json& truck = FieldOf(cars[i], path, "truck");
        // Checked first because get<bool> on another type throws the JSON library's own exception,
        // which ParsePathLevel does not catch.
        if (!truck.is_boolean()) FailField(path + ".truck", "expected true or false");
        car.isTruck = truck.get<bool>();
        car.start = CellOf(FieldOf(cars[i], path, "start"), path + ".start", level);
        car.park = CellOf(FieldOf(cars[i], path, "park"), path + ".park", level);
        car.heading = IntOf(FieldOf(cars[i], path, "heading"), path + ".heading", 0, 359);
        // Added only when complete; later cars check their slot against this list.
        level.cars.push_back(car);
    }
    level.obstacles = CellsOf(FieldOf(root, "", "obstacles"), "obstacles", level);
    const json& coins = FieldOf(root, "", "coins");
    // No more coins than cells, checked before any is read.
    if (coins.is_array() && coins.size() > static_cast<size_t>(level.columns * level.rows))
        FailField("coins", fmt::format("{} coins for {} cells", coins.size(), level.columns * level.rows));
    // A `coins` value that is not an array skips the size check above and is refused in here.
    level.coins = CellsOf(coins, "coins", level);
    CheckCellsApart(level);
    CheckCoinsApart(level);

    // Routes are optional: without the key level.routes stays empty. Route cells are checked only
    // for lying inside the grid, not for being adjacent or avoiding obstacles.
    if (auto it = root.find("routes"); it != root.end()) {
        if (!it->is_array() || it->size() != level.cars.size())
            FailField("routes", "expected one route per car");
        for (size_t i = 0; i < it->size(); ++i)
            level.routes.push_back(CellsOf((*it)[i], fmt::format("routes[{}]", i), level));
    }
    return level;
}

}  // namespace

bool PathLevelData::Contains(PathCell cell) const {
    return cell.column >= 0 && cell.column < columns && cell.row >= 0 && cell.row < rows;
}

bool PathLevelData::IsObstacle(PathCell cell) const {
    return std::find(obstacles.begin(), obstacles.end(), cell) != obstacles.end();
}

// Offsets are taken from the middle of the grid, so it stays centred at any size. With 5 columns
// and 8 rows, cell [0, 0] gives x = (0 - 2) * 1.5 = -3 and z = 1.5 + (0 - 3.5) * 1.5 = -3.75.
glm::vec3 PathLevelData::CellCentre(PathCell cell) const {
    return {(cell.column - (columns - 1) * 0.5f) * kCellSize, 0,
            kCentreZ + (cell.row - (rows - 1) * 0.5f) * kCellSize};
}

std::string PathLevelFileName(int number) {
    // Pads to at least three digits: 7 gives level_007.json, 1234 gives level_1234.json.
    return fmt::format("level_{:03}.json", number);
}

PathLevelLoad ParsePathLevel(const std::string& text, const std::string& source) {
    PathLevelLoad load;
    // The false turns off parse exceptions; bad text comes back as a discarded value instead.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        load.error = fmt::format("{}: not valid JSON", source);
        return load;
    }
    try {
        // Assigned only if ReadLevel returns, so after a fault `level` stays empty and no
        // half-read level gets out.
        load.level = ReadLevel(root);
    } catch (const LevelFieldError& fault) {
        load.error = fmt::format("{}: {}", source, fault.message);
    }
    return load;
}

PathLevelLoad LoadPathLevel(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {std::nullopt, fmt::format("{}: cannot be read", path)};
    std::ostringstream text;
    text << in.rdbuf();
    // The path doubles as the source name in parse errors.
    return ParsePathLevel(text.str(), path);
}

nlohmann::json ToJson(const PathLevelData& level) {
    json cars = json::array();
    // A braced list of pairs that start with a string becomes a JSON object; the keys must match
    // those ReadLevel looks up.
    for (const PathLevelCar& car : level.cars)
        cars.push_back({{"slot", car.slot},
                        {"model", car.model},
                        {"truck", car.isTruck},
                        {"start", CellJson(car.start)},
                        {"park", CellJson(car.park)},
                        {"heading", car.heading}});
    json routes = json::array();
    for (const auto& route : level.routes) routes.push_back(CellsJson(route));
    return {{"number", level.number},
            {"columns", level.columns},
            {"rows", level.rows},
            {"cars", cars},
            {"obstacles", CellsJson(level.obstacles)},
            {"coins", CellsJson(level.coins)},
            {"routes", routes}};
}

}  // namespace mm
