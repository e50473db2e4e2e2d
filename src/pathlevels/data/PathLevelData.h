#pragma once
// PathLevelData: one path-drawing level as stored in assets/pathlevels/level_NNN.json — a grid
// of square cells, one to four cars with a start cell and a parking cell each, obstacles, coins
// and, per car, a route that the level tool proved collision-free (the cars driving all at once
// at the same speed, one cell per step).
//
// Row 0 is the row nearest the player (the bottom of the screen), column 0 the left one.

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

namespace mm {

struct PathCell {
    int column = 0;
    int row = 0;
    bool operator==(const PathCell&) const = default;
};

struct PathLevelCar {
    int slot = 1;          // 1..4: which of Car1..Car4 drives it
    int model = 1;         // the car art level it wears
    bool isTruck = false;  // trucks drive through obstacles
    PathCell start;
    PathCell park;
    int heading = 0;  // degrees about Y at the start: 0 faces +Z (up the screen), 90 faces +X
};

struct PathLevelData {
    static constexpr int kMaxColumns = 8;
    static constexpr int kMaxRows = 10;
    static constexpr int kMaxCars = 4;
    static constexpr float kCellSize = 1.5f;
    // The grid's centre on the ground, between the HUD's top bar and its bottom buttons.
    static constexpr float kCentreZ = 1.5f;

    int number = 1;  // 1-based, the N of "Path-Level-N"
    int columns = 5;
    int rows = 8;
    std::vector<PathLevelCar> cars;
    std::vector<PathCell> obstacles;
    std::vector<PathCell> coins;
    std::vector<std::vector<PathCell>> routes;  // one per car, in the order of `cars`

    bool Contains(PathCell cell) const;
    bool IsObstacle(PathCell cell) const;
    // Centre of a cell on the ground (y = 0).
    glm::vec3 CellCentre(PathCell cell) const;
};

// The file name of level `number`: "level_007.json".
std::string PathLevelFileName(int number);

struct PathLevelLoad {
    std::optional<PathLevelData> level;
    std::string error;  // names the source and the field when `level` is empty
};

// Reads and checks the layout: sizes, slots, cells inside the grid and never shared between
// starts, parking places and obstacles; routes (when present) one per car with cells inside.
PathLevelLoad ParsePathLevel(const std::string& text, const std::string& source);
PathLevelLoad LoadPathLevel(const std::string& path);
nlohmann::json ToJson(const PathLevelData& level);

}  // namespace mm
