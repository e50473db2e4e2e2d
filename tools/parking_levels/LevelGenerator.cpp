#include "tools/parking_levels/LevelGenerator.h"

#include "src/parkingdata/ParkingElementTypes.h"
#include "tools/parking_levels/ParkingSolver.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>

namespace mm {

namespace {

using Orvane::Level;
using Orvane::LevelDatabase;

constexpr int kHeadings[4] = {0, 90, 180, 270};

class LayoutBuilder {
public:
    LayoutBuilder(Level& level, std::mt19937& random) : _Level(level), _Random(random) {}

    // Tries a few random anchors and headings; false when none fits.
    template <class Record, class Type>
    bool Place(const Type* type, std::vector<Record>& records) {
        std::uniform_int_distribution<int> column(0, _Level.size.x - 1), row(0, _Level.size.y - 1),
            heading(0, 3);
        for (int attempt = 0; attempt < 60; ++attempt) {
            const glm::ivec2 anchor{column(_Random), row(_Random)};
            const int angle = kHeadings[heading(_Random)];
            const auto cells = type->fieldElement.GetGridCells(anchor, angle);
            if (!std::all_of(cells.begin(), cells.end(), [&](glm::ivec2 c) { return IsFree(c); })) continue;
            for (glm::ivec2 c : cells) _Taken.emplace(c.x, c.y);
            Record record;
            record.element = type;
            record.position = anchor;
            record.angle = angle;
            records.push_back(record);
            return true;
        }
        return false;
    }

private:
    bool IsFree(glm::ivec2 c) const {
        return c.x >= 0 && c.y >= 0 && c.x < _Level.size.x && c.y < _Level.size.y &&
               !_Taken.contains({c.x, c.y});
    }

    Level& _Level;
    std::mt19937& _Random;
    std::set<std::pair<int, int>> _Taken;
};

const mm::MovableObject* CarTypeNamed(const LevelDatabase& types, std::string_view name) {
    for (const auto& type : types.movableObjects)
        if (type->name == name) return type.get();
    return nullptr;
}

// A random layout for the recipe, or null when it did not fit.
std::unique_ptr<Level> RandomLayout(const LevelRecipe& recipe, const LevelDatabase& types,
                                    std::mt19937& random) {
    auto level = std::make_unique<Level>();
    level->size = recipe.size;
    LayoutBuilder layout(*level, random);
    std::vector<const mm::Obstacle*> fixed, moving;
    for (const auto& type : types.obstacles) (type->isMoving ? moving : fixed).push_back(type.get());
    std::uniform_int_distribution<size_t> pickFixed(0, fixed.size() - 1);
    for (int i = 0; i < recipe.obstacles; ++i)
        if (!layout.Place(fixed[pickFixed(random)], level->obstacles)) return nullptr;
    for (int i = 0; i < recipe.gates && !moving.empty(); ++i)
        if (!layout.Place(moving.front(), level->obstacles)) return nullptr;
    const auto* car = CarTypeNamed(types, kParkingCarTypes[0].name);
    const auto* truck = CarTypeNamed(types, kParkingCarTypes[1].name);
    std::uniform_real_distribution<float> share(0, 1);
    for (int i = 0; i < recipe.cars; ++i) {
        const bool isTruck = share(random) < recipe.truckShare;
        if (!layout.Place(isTruck ? truck : car, level->movableObjects) &&
            !(isTruck && layout.Place(car, level->movableObjects))) {
            return nullptr;
        }
    }
    return level;
}

}  // namespace

std::vector<LevelRecipe> DefaultLevelRecipes(int count) {
    std::vector<LevelRecipe> recipes;
    for (int i = 0; i < count; ++i) {
        const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.f;
        LevelRecipe recipe;
        recipe.size = {4 + static_cast<int>(std::round(3 * t)), 5 + static_cast<int>(std::round(4 * t))};
        recipe.cars = 3 + static_cast<int>(std::round(17 * t));
        recipe.truckShare = i < 4 ? 0.f : 0.25f;
        recipe.obstacles = i < 3 ? 0 : 1 + static_cast<int>(std::round(3 * t));
        recipe.gates = i < 8 ? 0 : (i < 24 ? 1 : 2);
        recipe.targetRounds = 2 + static_cast<int>(std::round(5 * t));
        recipe.targetExtraSwipes = i < 6 ? 0 : 1 + static_cast<int>(std::round(3 * t));
        recipe.minBlockedCars = std::max(1, recipe.cars / 2);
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
    std::unique_ptr<Level> best;
    int bestScore = 0;
    int found = 0;
    for (int attempt = 0; attempt < options.maxTries && found < options.candidates; ++attempt) {
        auto level = RandomLayout(recipe, types, random);
        if (!level) continue;
        const int blocked = static_cast<int>(level->movableObjects.size()) - CountFreeCars(*level);
        if (blocked < recipe.minBlockedCars) continue;
        const int rounds = CountClearingRounds(*level);
        // Layouts that clear round by round are solved fast; tangled ones get a bounded search.
        const ParkingSolution solution =
            SolveParkingLevel(*level, rounds > 0 ? INT64_MAX : options.maxStates);
        if (!solution.isSolved) continue;
        ++found;
        const int extra = solution.minimumSwipes - static_cast<int>(level->movableObjects.size());
        // Cars that must make way first, then depth of blocking, then a tangled start.
        const int score = 40 * std::min(extra, recipe.targetExtraSwipes) -
                          30 * std::abs(std::max(rounds, 1) - recipe.targetRounds) + blocked;
        if (!best || score > bestScore) {
            level->minimumSwipes = solution.minimumSwipes;
            level->solution = solution.swipes;
            best = std::move(level);
            bestScore = score;
        }
    }
    return best;
}

}  // namespace mm
