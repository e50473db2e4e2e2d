#include "tools/parking_levels/LevelGenerator.h"

#include "src/parkingdata/ParkingElementTypes.h"
#include "src/parkingdata/ParkingSolver.h"

#include <algorithm>
#include <cmath>

namespace mm {

namespace {

using Orvane::Level;
using Orvane::LevelDatabase;

constexpr int kHeadings[4] = {0, 90, 180, 270};

template <class Record>
bool IsInside(const Level& level, const Record& record) {
    for (glm::ivec2 c : record.element->fieldElement.GetGridCells(record.position, record.angle))
        if (c.x < 0 || c.y < 0 || c.x >= level.size.x || c.y >= level.size.y) return false;
    return true;
}

bool IsCellTaken(const Level& level, glm::ivec2 cell) {
    auto covers = [&](const auto& record) {
        const auto cells = record.element->fieldElement.GetGridCells(record.position, record.angle);
        return std::find(cells.begin(), cells.end(), cell) != cells.end();
    };
    return std::any_of(level.obstacles.begin(), level.obstacles.end(), covers) ||
           std::any_of(level.movableObjects.begin(), level.movableObjects.end(), covers);
}

// Puts `type` at a random free anchor and heading; false when 60 tries found no room.
template <class Record, class Type>
bool PlaceRandomly(Level& level, const Type* type, std::vector<Record>& records, std::mt19937& random) {
    std::uniform_int_distribution<int> column(0, level.size.x - 1), row(0, level.size.y - 1), heading(0, 3);
    for (int attempt = 0; attempt < 60; ++attempt) {
        Record record;
        record.element = type;
        record.position = {column(random), row(random)};
        record.angle = kHeadings[heading(random)];
        if (!IsInside(level, record)) continue;
        const auto cells = type->fieldElement.GetGridCells(record.position, record.angle);
        if (std::any_of(cells.begin(), cells.end(), [&](glm::ivec2 c) { return IsCellTaken(level, c); }))
            continue;
        records.push_back(record);
        return true;
    }
    return false;
}

const mm::MovableObject* CarTypeNamed(const LevelDatabase& types, std::string_view name) {
    for (const auto& type : types.movableObjects)
        if (type->name == name) return type.get();
    return nullptr;
}

// A car of `type` covering the two or three cells from `first` along `step`, heading either way.
Orvane::MovableObjectData CarOver(const mm::MovableObject* type, glm::ivec2 first, glm::ivec2 step,
                                  bool isReversed) {
    const int length = type->fieldElement.size.y;
    const glm::ivec2 low = glm::min(first, first + step * (length - 1));
    const glm::ivec2 high = glm::max(first, first + step * (length - 1));
    Orvane::MovableObjectData car;
    car.element = type;
    car.position = isReversed ? high : low;
    if (step.x != 0)
        car.angle = isReversed ? 90 : 270;  // across the field: 270 anchors at the left end, 90 at the right
    else
        car.angle = isReversed ? 180 : 0;  // along it: 0 anchors at the top end, 180 at the bottom
    return car;
}

class RandomLayouts {
public:
    RandomLayouts(const LevelRecipe& recipe, const LevelDatabase& types, std::mt19937& random)
        : _Recipe(recipe), _Random(random) {
        for (const auto& type : types.obstacles) (type->isMoving ? _Gates : _Fixed).push_back(type.get());
        _Car = CarTypeNamed(types, kParkingCarTypes[0].name);
        _Truck = CarTypeNamed(types, kParkingCarTypes[1].name);
    }

    std::unique_ptr<Level> RandomLayout() {
        auto level = std::make_unique<Level>();
        level->size = _Recipe.size;
        _Room.clear();
        for (int i = 0; i < _Recipe.rings; ++i)
            for (int attempt = 0; attempt < 20 && !PlantRing(*level); ++attempt) {
            }
        std::uniform_int_distribution<size_t> pickFixed(0, _Fixed.size() - 1);
        for (int i = 0; i < _Recipe.obstacles; ++i)
            PlaceRandomly(*level, _Fixed[pickFixed(_Random)], level->obstacles, _Random);
        for (int i = 0; i < _Recipe.gates && !_Gates.empty(); ++i)
            PlaceRandomly(*level, _Gates.front(), level->obstacles, _Random);
        const int cars = std::max(2, _Recipe.cars - static_cast<int>(level->movableObjects.size()));
        for (int i = 0; i < cars; ++i) AddCar(*level);
        // The rings' room was held by stand-in cones while the rest was placed.
        std::erase_if(level->obstacles, [&](const Orvane::ObstacleData& cone) {
            return std::find(_Room.begin(), _Room.end(), cone.position) != _Room.end();
        });
        return level;
    }

private:
    // Four cars around an empty cell, each blocking the next one's way out (a pinwheel), with a
    // cone right behind three of them: none can simply drive off. Behind the fourth the cone
    // stands two cells off, and that room is kept free of other cars: the fourth car must first
    // move aside into it, one repositioning swipe that opens the ring.
    bool PlantRing(Level& level) {
        // A cell of room on every side, so that no car of the ring simply drives off the field.
        if (level.size.x < 5 || level.size.y < 5) return false;
        std::uniform_int_distribution<int> column(1, level.size.x - 4), row(1, level.size.y - 4), coin(0, 1),
            pick(0, 3);
        const glm::ivec2 origin{column(_Random), row(_Random)};
        const bool isMirrored = coin(_Random) == 1;
        const int opening = pick(_Random);
        auto at = [&](glm::ivec2 p) { return origin + (isMirrored ? glm::ivec2(2 - p.x, p.y) : p); };
        auto turn = [&](glm::ivec2 d) { return isMirrored ? glm::ivec2(-d.x, d.y) : d; };
        struct RingCar {
            glm::ivec2 first, step, behind;
        };
        const RingCar ring[4] = {{{0, 0}, {1, 0}, {-1, 0}},
                                 {{2, 0}, {0, 1}, {0, -1}},
                                 {{1, 2}, {1, 0}, {1, 0}},
                                 {{0, 1}, {0, 1}, {0, 1}}};
        Level planted;
        planted.size = level.size;
        planted.obstacles = level.obstacles;
        planted.movableObjects = level.movableObjects;
        std::vector<Orvane::ObstacleData> room;
        for (int k = 0; k < 4; ++k) {
            const RingCar& car = ring[k];
            const glm::ivec2 first = at(car.first), step = turn(car.step), behind = turn(car.behind);
            const auto data = CarOver(_Car, first, step, coin(_Random) == 1);
            if (!IsInside(planted, data) || !IsFree(planted, data)) return false;
            planted.movableObjects.push_back(data);
            // The car's last cell on the side it looks back to.
            const glm::ivec2 end = car.behind == -car.step ? first : first + step;
            const int distance = k == opening ? 3 : 1;
            for (int d = 1; d <= distance; ++d) {
                const Orvane::ObstacleData cone{_Fixed.front(), end + behind * d, 0};
                if (!IsInside(planted, cone) || !IsFree(planted, cone)) return false;
                (d == distance ? planted.obstacles : room).push_back(cone);
            }
        }
        level.obstacles = planted.obstacles;
        level.obstacles.insert(level.obstacles.end(), room.begin(), room.end());  // stand-ins, for now
        level.movableObjects = planted.movableObjects;
        for (const auto& cone : room) _Room.push_back(cone.position);
        return true;
    }

    template <class Record>
    static bool IsFree(const Level& level, const Record& record) {
        const auto cells = record.element->fieldElement.GetGridCells(record.position, record.angle);
        return std::none_of(cells.begin(), cells.end(), [&](glm::ivec2 c) { return IsCellTaken(level, c); });
    }

    bool AddCar(Level& level) {
        const bool isTruck = std::uniform_real_distribution<float>(0, 1)(_Random) < _Recipe.truckShare;
        return PlaceRandomly(level, isTruck ? _Truck : _Car, level.movableObjects, _Random) ||
               (isTruck && PlaceRandomly(level, _Car, level.movableObjects, _Random));
    }

    const LevelRecipe& _Recipe;
    std::mt19937& _Random;
    std::vector<const mm::Obstacle*> _Fixed, _Gates;
    std::vector<glm::ivec2> _Room;  // cells the planted rings need free
    const mm::MovableObject* _Car = nullptr;
    const mm::MovableObject* _Truck = nullptr;
};

// How close a measured level comes to the recipe: repositioning swipes first, then dead ends
// (a few, where the recipe asks for repositioning), then the car count.
double RecipeScore(const LevelRecipe& recipe, const LevelMeasure& m) {
    const bool isTrapWanted = recipe.targetExtraSwipes > 0;
    return -8.0 * std::abs(m.repositioningSwipes - recipe.targetExtraSwipes) -
           ((m.deadEndShare > 0) == isTrapWanted ? 0 : 2) - std::abs(m.cars - recipe.cars);
}

}  // namespace

LevelMeasure MeasureLevel(const Level& level, int64_t maxPositions) {
    LevelMeasure measure;
    const ParkingSolver solver(level);
    const ParkingSolution solution = solver.Solve(solver.StartPosition());
    measure.cars = static_cast<int>(level.movableObjects.size());
    measure.minimumSwipes = solution.minimumSwipes;
    measure.repositioningSwipes = solution.minimumSwipes - measure.cars;
    measure.dependencyDepth = solver.DependencyDepth(solution.swipes);
    const ParkingStateSpace space = solver.Explore(maxPositions);
    measure.isComplete = space.isComplete;
    measure.positions = space.positions;
    measure.deadEndShare = space.DeadEndShare();
    return measure;
}

std::vector<LevelRecipe> DefaultLevelRecipes(int count) {
    std::vector<LevelRecipe> recipes;
    for (int i = 0; i < count; ++i) {
        const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.f;
        LevelRecipe recipe;
        recipe.size = {4 + static_cast<int>(std::round(4 * std::sqrt(t))),
                       5 + static_cast<int>(std::round(4 * std::sqrt(t)))};
        recipe.cars = 3 + static_cast<int>(std::round(13 * std::sqrt(t)));
        recipe.truckShare = i < 4 ? 0.f : 0.25f;
        recipe.obstacles = i < 3 ? 0 : 1 + static_cast<int>(std::round(5 * t));
        recipe.gates = i < 10 ? 0 : (i % 3 == 0 ? 1 : 0);
        // Every fourth level is a breather that asks for no repositioning; each ring asks for one.
        const bool isBreather = i % 4 == 3;
        recipe.targetExtraSwipes = i < 15 || isBreather ? 0 : 1 + static_cast<int>(std::round(3.5 * t));
        recipe.rings = recipe.targetExtraSwipes;
        recipes.push_back(recipe);
    }
    return recipes;
}

std::unique_ptr<LevelDatabase> MakeElementTypeDatabase() {
    auto database = std::make_unique<LevelDatabase>();
    database->placeholderTexture = "parking_placeholder";
    database->greenTexture = "parking_green";
    database->redTexture = "parking_red";
    database->itemBackgroundTexture = "parking_item_background";
    for (const ParkingElementType& type : kParkingCarTypes) {
        auto car = std::make_unique<mm::MovableObject>();
        car->name = type.name;
        car->shopIndex = type.shopIndex;
        car->fieldElement = {"car_" + std::string(type.name), 6, 3, type.size};
        database->movableObjects.push_back(std::move(car));
    }
    for (const ParkingElementType& type : kParkingObstacleTypes) {
        auto obstacle = std::make_unique<mm::Obstacle>();
        obstacle->name = type.name;
        obstacle->shopIndex = type.shopIndex;
        obstacle->fieldElement = {"obstacle_" + std::string(type.name), 4, 4, type.size};
        obstacle->isMoving = type.isMoving;
        database->obstacles.push_back(std::move(obstacle));
    }
    return database;
}

std::unique_ptr<Level> GenerateLevel(const LevelRecipe& recipe, const LevelDatabase& types,
                                     std::mt19937& random, const GeneratorOptions& options) {
    RandomLayouts layouts(recipe, types, random);
    std::unique_ptr<Level> best;
    LevelMeasure bestMeasure;
    double bestScore = 0;
    for (int attempt = 0; attempt < options.layouts; ++attempt) {
        auto layout = layouts.RandomLayout();
        const ParkingSolver solver(*layout);
        const ParkingSolution solution = solver.Solve(solver.StartPosition(), options.maxStates);
        if (!solution.isSolved) continue;
        LevelMeasure measure;  // the cheap part first: the whole state space only for a better level
        measure.cars = static_cast<int>(layout->movableObjects.size());
        measure.minimumSwipes = solution.minimumSwipes;
        measure.repositioningSwipes = solution.minimumSwipes - measure.cars;
        if (best && RecipeScore(recipe, measure) <= bestScore) continue;
        measure = MeasureLevel(*layout, options.maxPositions);
        if (!measure.isComplete) continue;  // too big for the in-game hint to search every position
        const double score = RecipeScore(recipe, measure);
        if (best && score <= bestScore) continue;
        best = std::move(layout);
        bestMeasure = measure;
        bestScore = score;
        if (bestScore >= -1) break;
    }
    if (!best) return nullptr;
    const ParkingSolution proof = SolveParkingLevel(*best, INT64_MAX);
    best->minimumSwipes = proof.minimumSwipes;
    best->solution = proof.swipes;
    return best;
}

}  // namespace mm
