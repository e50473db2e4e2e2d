/*
 * Reads the level file into a LevelDatabase and rejects data that breaks the field's rules.
 * LoadFile fetches the text, LoadText parses it, and ReadDatabase fills the records through a
 * DataReader, whose DataError ends the load at the first problem. Element types must be read
 * before levels, because placements look their type up by name and keep a pointer to it. Within a
 * level, obstacles and cars share one FieldCells, and the solution comes last since it refers to
 * cars by index.
 */
#include "src/parkingdata/LevelDatabase.h"

#include "engine/core/Application.h"
#include "engine/storage/FileSerializer.h"
#include "src/data/DataReader.h"

#include <fmt/format.h>

#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <type_traits>

namespace mm::Orvane {

namespace {

// Limits the sides of fields and of element footprints alike, and the anchor coordinates to one
// less.
constexpr int kMaxFieldSide = 32;

enum class ObstacleMotion { Fixed, Moving };
constexpr std::array<std::string_view, 2> kObstacleMotionNames = {"Fixed", "Moving"};
// Listed in the order of FieldDirection's values, Left = 0 to Down = 3; keep the two in step.
constexpr std::array<std::string_view, 4> kFieldDirectionNames = {"Left", "Up", "Right", "Down"};
constexpr std::array<std::string_view, 1> kClosedGate = {"Closed"};

// Shared by cars and obstacles. Each row becomes its own heap object, so pointers to it stay valid
// while the vector grows.
template <class Type>
void ReadElementTypes(DataReader& root, std::string_view field, std::vector<std::unique_ptr<Type>>& types) {
    root.Rows(field, [&](DataReader& row, int) {
        auto type = std::make_unique<Type>();
        type->name = row.String("name");
        type->shopIndex = row.Int("shopIndex", 0);
        type->fieldElement.size = {row.Int("width", 1, kMaxFieldSide), row.Int("length", 1, kMaxFieldSide)};
        type->fieldElement.texture = row.String("texture");
        type->fieldElement.horizontalOffset = row.Float("horizontalOffset", 0, 1000);
        type->fieldElement.verticalOffset = row.Float("verticalOffset", 0, 1000);
        // Decided at compile time, so the car type does not need an isMoving member.
        if constexpr (std::is_same_v<Type, mm::Obstacle>) {
            type->isMoving =
                row.Enumeration<ObstacleMotion>("motion", kObstacleMotionNames) == ObstacleMotion::Moving;
        }
        // The new type is not in the list yet, so it is compared only with earlier rows. Names
        // must be unique because FindElementType returns the first match.
        for (const auto& other : types) {
            if (other->name == type->name) row.Fail("name", fmt::format("\"{}\" is used twice", type->name));
        }
        types.push_back(std::move(type));
    });
}

template <class Type>
const Type* FindElementType(DataReader& row, const std::vector<std::unique_ptr<Type>>& types) {
    const std::string name = row.String("type");
    for (const auto& type : types) {
        if (type->name == name) return type.get();
    }
    // Fail has to leave by throwing, as there is no value to return after it.
    row.Fail("type", fmt::format("\"{}\" is not a known type", name));
}

// The bounds and the remainder test leave just the four headings; 135, for example, leaves 45 and
// fails. GetGridCells returns no cells for other angles, so without this check Claim would accept
// such an element without testing anything.
int ReadAngle(DataReader& row) {
    const int angle = row.Int("angle", 0, 270);
    if (angle % 90 != 0) row.Fail("angle", fmt::format("must be 0, 90, 180 or 270, got {}", angle));
    return angle;
}

// Every footprint inside the field and no cell shared by two elements.
class FieldCells {
public:
    explicit FieldCells(glm::ivec2 size) : _Size(size) {}

    // Fails on the first bad cell. A 1 x 3 element anchored at (1, 0) with angle 90 covers (1, 0),
    // (0, 0) and (-1, 0), and the last one is outside the field.
    void Claim(DataReader& row, const FieldElement& element, glm::ivec2 anchor, int angle) {
        for (glm::ivec2 cell : element.GetGridCells(anchor, angle)) {
            if (cell.x < 0 || cell.y < 0 || cell.x >= _Size.x || cell.y >= _Size.y) {
                row.FailRow(fmt::format("covers cell ({}, {}) outside the {} x {} field", cell.x, cell.y,
                                        _Size.x, _Size.y));
            }
            // emplace reports false in second when the cell is already in the set, so one call
            // both tests and claims it.
            if (!_Taken.emplace(cell.x, cell.y).second) {
                row.FailRow(fmt::format("covers cell ({}, {}) that another element covers", cell.x, cell.y));
            }
        }
    }

private:
    glm::ivec2 _Size;
    std::set<std::pair<int, int>> _Taken;
};

template <class Record, class Type>
void ReadPlacements(DataReader& levelRow, std::string_view field,
                    const std::vector<std::unique_ptr<Type>>& types, FieldCells& cells,
                    std::vector<Record>& records) {
    levelRow.Rows(field, [&](DataReader& row, int) {
        Record record;
        record.element = FindElementType(row, types);
        // These bounds are the general limit, not this level's size. Claim does the exact check,
        // since the anchor is itself one of the covered cells.
        record.position = {row.Int("x", 0, kMaxFieldSide - 1), row.Int("y", 0, kMaxFieldSide - 1)};
        record.angle = ReadAngle(row);
        cells.Claim(row, record.element->fieldElement, record.position, record.angle);
        records.push_back(record);
    });
}

void ReadDatabase(DataReader& root, LevelDatabase& database) {
    root.Object("textures", [&](DataReader& textures) {
        database.placeholderTexture = textures.String("placeholder");
        database.greenTexture = textures.String("green");
        database.redTexture = textures.String("red");
        database.itemBackgroundTexture = textures.String("itemBackground");
    });
    ReadElementTypes(root, "movableObjects", database.movableObjects);
    ReadElementTypes(root, "obstacles", database.obstacles);
    // Car pools are named by footprint, so two car types may not share one.
    std::map<std::pair<int, int>, std::string> footprints;
    // The pair is ordered, so 2 x 3 and 3 x 2 count as different footprints. On a clash emplace
    // keeps the old entry, and it->second names the earlier car.
    for (const auto& car : database.movableObjects) {
        const glm::ivec2 size = car->Size();
        auto [it, isNew] = footprints.emplace(std::pair(size.x, size.y), car->name);
        if (!isNew) {
            root.Fail("movableObjects", fmt::format("\"{}\" and \"{}\" share the footprint {} x {}",
                                                    it->second, car->name, size.x, size.y));
        }
    }
    root.Rows("levels", [&](DataReader& row, int) {
        auto level = std::make_unique<Level>();
        level->size = {row.Int("width", 1, kMaxFieldSide), row.Int("height", 1, kMaxFieldSide)};
        level->minimumSwipes = row.Int("minimumSwipes", 0);
        // Made anew for each level and passed to both calls below, so a car may not stand on an
        // obstacle either.
        FieldCells cells(level->size);
        ReadPlacements(row, "obstacles", database.obstacles, cells, level->obstacles);
        ReadPlacements(row, "movableObjects", database.movableObjects, cells, level->movableObjects);
        // Must come before the solution is read, where an empty list would make the upper bound
        // for the car index -1.
        if (level->movableObjects.empty()) row.Fail("movableObjects", "a level needs at least one car");
        row.Rows("solution", [&](DataReader& swipeRow, int) {
            LevelSwipe swipe;
            swipe.carId = swipeRow.Int("car", 0, static_cast<int>(level->movableObjects.size()) - 1);
            swipe.direction = swipeRow.Enumeration<FieldDirection>("direction", kFieldDirectionNames);
            if (swipeRow.Has("gate")) {  // only written for a swipe that waits for a closed gate
                // The value is dropped: the call is there to check the word, and the field's
                // presence sets the flag.
                swipeRow.Enumeration<int>("gate", kClosedGate);
                swipe.isGateClosed = true;
            }
            level->solution.push_back(swipe);
        });
        database.levels.push_back(std::move(level));
    });
    // Once every level has been played the game draws a level other than the last one.
    if (database.LevelsCount() < 2) root.Fail("levels", "needs at least two levels");
}

// Gives the getters their null for an index out of range. The database keeps ownership of the
// element.
template <class T>
const T* ElementAt(const std::vector<std::unique_ptr<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)].get()
                                                               : nullptr;
}

}  // namespace

std::string LevelDatabase::DefaultPath() {
    return Application::AssetsPath() + "/parking/levels.json";
}

std::unique_ptr<LevelDatabase> LevelDatabase::LoadFile(const std::string& path, std::string& error) {
    const auto text = FileSerializer::ReadText(path);
    if (!text) {
        error = text.ErrorText();
        return nullptr;
    }
    // Only the last part of the path is passed on, to name the source in messages.
    return LoadText(text.Value(), std::filesystem::path(path).filename().string(), error);
}

std::unique_ptr<LevelDatabase> LevelDatabase::LoadText(std::string_view json, std::string_view fileName,
                                                       std::string& error) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(json);
    } catch (const nlohmann::json::parse_error& failure) {
        error = fmt::format("{}: not valid JSON ({})", fileName, failure.what());
        return nullptr;
    }
    // Filled locally and returned only when complete; on an error the half-read database is
    // destroyed with its unique_ptr.
    auto database = std::make_unique<LevelDatabase>();
    try {
        DataReader reader(root, std::string(fileName), "");
        ReadDatabase(reader, *database);
        reader.Finish();
    } catch (const DataError& failure) {
        error = failure.Text;
        return nullptr;
    }
    // Clears text left from an earlier failed load, so a reused string is empty after success.
    error.clear();
    return database;
}

const Level* LevelDatabase::GetLevel(int index) const {
    return ElementAt(levels, index);
}
const mm::Obstacle* LevelDatabase::GetObstacle(int index) const {
    return ElementAt(obstacles, index);
}
const mm::MovableObject* LevelDatabase::GetMovableObject(int index) const {
    return ElementAt(movableObjects, index);
}

}  // namespace mm::Orvane
