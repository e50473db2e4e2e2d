#include "tools/parking_levels/LevelGenerator.h"

#include "src/parkingdata/ParkingElementTypes.h"
#include "src/parkingdata/ParkingSolver.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

template <class Record>
bool IsFree(const Level& level, const Record& record) {
    const auto cells = record.element->fieldElement.GetGridCells(record.position, record.angle);
    return std::none_of(cells.begin(), cells.end(), [&](glm::ivec2 c) { return IsCellTaken(level, c); });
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

std::unique_ptr<Level> CopyLevel(const Level& level) {
    auto copy = std::make_unique<Level>();
    copy->size = level.size;
    copy->obstacles = level.obstacles;
    copy->movableObjects = level.movableObjects;
    return copy;
}

// Small random changes to a layout, the steps of the climb: a car or cone moved, shifted along
// its lane, turned, added or taken away, a car made a truck or back.
class LayoutChanges {
public:
    LayoutChanges(const LevelRecipe& recipe, const LevelDatabase& types, std::mt19937& random)
        : _Recipe(recipe), _Random(random) {
        for (const auto& type : types.obstacles)
            if (!type->isMoving) _Fixed.push_back(type.get());
        _Car = CarTypeNamed(types, kParkingCarTypes[0].name);
        _Truck = CarTypeNamed(types, kParkingCarTypes[1].name);
    }

    // One change; false when the one drawn found no room.
    bool Change(Level& level) {
        auto& cars = level.movableObjects;
        auto& obstacles = level.obstacles;
        const int fixed = static_cast<int>(std::count_if(obstacles.begin(), obstacles.end(),
                                                         [](const auto& o) { return !o.element->isMoving; }));
        switch (Draw(8)) {
            case 0:
                return RelocateCar(level);
            case 1:
                return Shift(level, cars);
            case 2:
                return Turn(level, cars);
            case 3:
                return static_cast<int>(cars.size()) < _Recipe.cars + 1 &&
                       PlaceRandomly(level, Draw(4) == 0 ? _Truck : _Car, cars, _Random);
            case 4:
                if (static_cast<int>(cars.size()) <= std::max(2, _Recipe.cars - 1)) return false;
                cars.erase(cars.begin() + Draw(static_cast<int>(cars.size())));
                return true;
            case 5:
                return fixed > 0 && RelocateObstacle(level);
            case 6:
                return fixed < _Recipe.maxObstacles &&
                       PlaceRandomly(level,
                                     _Fixed[static_cast<size_t>(Draw(static_cast<int>(_Fixed.size())))],
                                     obstacles, _Random);
            default: {
                if (fixed == 0) return false;
                const int at = Draw(static_cast<int>(obstacles.size()));
                if (obstacles[static_cast<size_t>(at)].element->isMoving) return false;
                obstacles.erase(obstacles.begin() + at);
                return true;
            }
        }
    }

private:
    int Draw(int count) { return std::uniform_int_distribution<int>(0, count - 1)(_Random); }

    // Takes record `at` off and puts one of `type` elsewhere, in the same place of the list.
    template <class Record, class Type>
    bool Relocate(Level& level, std::vector<Record>& records, size_t at, const Type* type) {
        const Record old = records[at];
        records.erase(records.begin() + static_cast<long>(at));
        if (PlaceRandomly(level, type, records, _Random)) {
            std::rotate(records.begin() + static_cast<long>(at), records.end() - 1, records.end());
            return true;
        }
        records.insert(records.begin() + static_cast<long>(at), old);
        return false;
    }

    bool RelocateCar(Level& level) {
        auto& cars = level.movableObjects;
        const size_t at = static_cast<size_t>(Draw(static_cast<int>(cars.size())));
        const mm::MovableObject* type = cars[at].element;
        if (Draw(5) == 0) type = type == _Car ? _Truck : _Car;
        return Relocate(level, cars, at, type);
    }

    bool RelocateObstacle(Level& level) {
        auto& obstacles = level.obstacles;
        const size_t at = static_cast<size_t>(Draw(static_cast<int>(obstacles.size())));
        return !obstacles[at].element->isMoving && Relocate(level, obstacles, at, obstacles[at].element);
    }

    // One cell along its lane.
    bool Shift(Level& level, std::vector<Orvane::MovableObjectData>& cars) {
        const size_t at = static_cast<size_t>(Draw(static_cast<int>(cars.size())));
        Orvane::MovableObjectData moved = cars[at];
        const int sign = Draw(2) == 0 ? -1 : 1;
        (moved.angle % 180 != 0 ? moved.position.x : moved.position.y) += sign;
        return Replace(level, cars, at, moved);
    }

    // A quarter turn about its anchor cell, or a half turn (same cells, heading the other way).
    bool Turn(Level& level, std::vector<Orvane::MovableObjectData>& cars) {
        const size_t at = static_cast<size_t>(Draw(static_cast<int>(cars.size())));
        Orvane::MovableObjectData moved = cars[at];
        moved.angle = kHeadings[(std::find(std::begin(kHeadings), std::end(kHeadings), moved.angle) -
                                 std::begin(kHeadings) + 1 + Draw(3)) %
                                4];
        return Replace(level, cars, at, moved);
    }

    bool Replace(Level& level, std::vector<Orvane::MovableObjectData>& cars, size_t at,
                 const Orvane::MovableObjectData& moved) {
        const Orvane::MovableObjectData old = cars[at];
        cars.erase(cars.begin() + static_cast<long>(at));
        const bool fits = IsInside(level, moved) && IsFree(level, moved);
        cars.insert(cars.begin() + static_cast<long>(at), fits ? moved : old);
        return fits;
    }

    const LevelRecipe& _Recipe;
    std::mt19937& _Random;
    std::vector<const mm::Obstacle*> _Fixed;
    const mm::MovableObject* _Car = nullptr;
    const mm::MovableObject* _Truck = nullptr;
};

// How close a measured level comes to its recipe: repositioning swipes up to the target count
// most (beyond it a little), then the car count and the depth of the solution's chain.
double RecipeScore(const LevelRecipe& recipe, const LevelMeasure& m) {
    // Too many positions: fewer cars free to drive off at the start shrink them.
    if (!m.isComplete) return -1000.0 - 10.0 * m.carsFreeAtStart + m.repositioningSwipes;
    return 10.0 * std::min(m.repositioningSwipes, recipe.targetExtraSwipes) +
           1.0 * std::max(0, m.repositioningSwipes - recipe.targetExtraSwipes) -
           1.5 * std::abs(m.cars - recipe.cars) + 0.3 * m.dependencyDepth;
}

bool IsRecipeMet(const LevelRecipe& recipe, const LevelMeasure& m) {
    return m.isComplete && m.repositioningSwipes >= recipe.targetExtraSwipes &&
           std::abs(m.cars - recipe.cars) <= 1;
}

// The measure of a solvable layout, or none. A state space over the limit is marked incomplete:
// the climb must shrink it (it bounds the in-game hint's search from a dead end).
std::optional<LevelMeasure> Judge(const Level& level, const GeneratorOptions& options) {
    const ParkingSolver solver(level);
    const ParkingSolution solution = solver.Solve(solver.StartPosition(), options.maxStates);
    if (!solution.isSolved) return std::nullopt;
    LevelMeasure measure;
    measure.cars = static_cast<int>(level.movableObjects.size());
    measure.minimumSwipes = solution.minimumSwipes;
    measure.repositioningSwipes = solution.minimumSwipes - measure.cars;
    measure.dependencyDepth = solver.DependencyDepth(solution.swipes);
    const ParkingPosition start = solver.StartPosition();
    for (int car = 0; car < measure.cars; ++car)
        for (Orvane::FieldDirection direction :
             {Orvane::FieldDirection::Left, Orvane::FieldDirection::Up, Orvane::FieldDirection::Right,
              Orvane::FieldDirection::Down}) {
            const auto next = solver.Apply(start, {car, direction, false});
            if (next && (*next)[static_cast<size_t>(car)] == 0) {
                ++measure.carsFreeAtStart;
                break;
            }
        }
    const ParkingStateSpace space = solver.Explore(options.maxPositions);
    measure.isComplete = space.isComplete;
    measure.positions = space.positions;
    measure.deadEndShare = space.DeadEndShare();
    return measure;
}

// The layout with its cars where `position` has them; cars that have left are gone.
std::unique_ptr<Level> AtPosition(const Level& layout, const ParkingSolver& solver,
                                  const ParkingPosition& position) {
    auto level = CopyLevel(layout);
    level->movableObjects.clear();
    const ParkingPosition start = solver.StartPosition();
    for (size_t i = 0; i < position.size(); ++i) {
        if (position[i] == 0) continue;
        Orvane::MovableObjectData car = layout.movableObjects[i];
        (car.angle % 180 != 0 ? car.position.x : car.position.y) += position[i] - start[i];
        level->movableObjects.push_back(car);
    }
    return level;
}

struct Judged {
    std::unique_ptr<Level> level;
    LevelMeasure measure;
};

// Of every position the layout can reach, the one that needs the most repositioning swipes,
// made the start of a level and measured: one look at a layout weighs all of its positions.
std::optional<Judged> JudgeHardest(const Level& layout, const GeneratorOptions& options) {
    const ParkingSolver solver(layout);
    const ParkingStateSpace space = solver.Explore(options.maxPositions);
    if (!space.isComplete) {
        auto measure = Judge(layout, options);
        if (!measure) return std::nullopt;
        return Judged{CopyLevel(layout), *measure};
    }
    if (space.hardestSwipes == 0) return std::nullopt;  // nothing reachable can be won
    auto level = AtPosition(layout, solver, space.hardest);
    auto measure = Judge(*level, options);
    if (!measure) return std::nullopt;
    return Judged{std::move(level), *measure};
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
        // A ring of cars with room for one to make way needs at least 6 x 7 cells.
        const int grown = std::max(i < 15 ? 0 : 2, static_cast<int>(std::round(4 * std::sqrt(t))));
        recipe.size = {4 + grown, 5 + grown};
        recipe.cars = 3 + static_cast<int>(std::round(9 * std::sqrt(t)));
        recipe.truckShare = i < 4 ? 0.f : 0.25f;
        recipe.obstacles = i < 3 ? 0 : 1 + static_cast<int>(std::round(5 * t));
        recipe.maxObstacles =
            i < 3 ? 0 : recipe.obstacles + (i < 15 ? 0 : 3) + static_cast<int>(std::round(11 * t));
        recipe.gates = i < 10 ? 0 : (i % 3 == 0 ? 1 : 0);
        // Every fourth level is a breather that asks for no repositioning.
        const bool isBreather = i % 4 == 3;
        recipe.targetExtraSwipes =
            i < 15 || isBreather ? 0 : 1 + static_cast<int>(std::round(12 * std::pow(t, 1.2)));
        recipe.rings = std::min(recipe.targetExtraSwipes, 3);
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
    // The best of a few random layouts, then a climb by small changes, keeping any change that
    // scores no worse (so it can cross flat ground) and the best layout seen.
    RandomLayouts layouts(recipe, types, random);
    std::unique_ptr<Level> current;
    LevelMeasure currentMeasure;
    double currentScore = 0;
    for (int attempt = 0; attempt < options.layouts; ++attempt) {
        auto layout = layouts.RandomLayout();
        const auto measure = Judge(*layout, options);
        if (!measure) continue;
        const double score = RecipeScore(recipe, *measure);
        if (current && score <= currentScore) continue;
        current = std::move(layout);
        currentMeasure = *measure;
        currentScore = score;
        if (IsRecipeMet(recipe, currentMeasure)) break;
    }
    if (!current) return nullptr;
    std::unique_ptr<Level> best = CopyLevel(*current);
    double bestScore = currentScore;
    bool isBestComplete = currentMeasure.isComplete;
    bool isMet = IsRecipeMet(recipe, currentMeasure);
    LayoutChanges changes(recipe, types, random);
    for (int step = 0; step < options.climbSteps && !isMet; ++step) {
        auto candidate = CopyLevel(*current);
        const int count = 1 + std::uniform_int_distribution<int>(0, 2)(random) / 2;
        bool isChanged = false;
        for (int k = 0; k < count; ++k) isChanged |= changes.Change(*candidate);
        if (!isChanged) continue;
        auto judged = JudgeHardest(*candidate, options);
        if (!judged) continue;
        const LevelMeasure* measure = &judged->measure;
        const double score = RecipeScore(recipe, *measure);
        // Worse layouts are taken now and then, less often as the climb goes on, so that it can
        // leave a local top.
        const double warmth = 3.0 * (1.0 - static_cast<double>(step) / options.climbSteps) + 0.1;
        if (score < currentScore &&
            std::uniform_real_distribution<double>(0, 1)(random) >= std::exp((score - currentScore) / warmth))
            continue;
        current = std::move(judged->level);
        currentScore = score;
        isMet = IsRecipeMet(recipe, *measure);
        if (score > bestScore || isMet) {
            best = CopyLevel(*current);
            bestScore = score;
            isBestComplete = measure->isComplete;
        }
    }
    if (!isBestComplete) return nullptr;  // it never came within the limit
    const ParkingSolution proof = SolveParkingLevel(*best, INT64_MAX);
    best->minimumSwipes = proof.minimumSwipes;
    best->solution = proof.swipes;
    return best;
}

}  // namespace mm
