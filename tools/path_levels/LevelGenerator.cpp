/*
 * Finds a level by drawing random layouts until one has the difficulty its number calls for.
 * GenerateLevel seeds one stream of dice from the number and hands it to TryLevel, which places
 * cars and obstacles, derives headings, rates the layout, stores working routes and adds coins
 * last. The same number therefore gives the same level, but adding, dropping or reordering a draw
 * shifts the ones after it and can change the levels.
 */
#include "tools/path_levels/LevelGenerator.h"

#include "src/art/CarStyle.h"
#include "tools/path_levels/DrivenFootprint.h"
#include "tools/path_levels/RoutePlan.h"

#include <algorithm>
#include <random>

namespace mm {

namespace {

constexpr int kColumns = 5;
constexpr int kRows = 8;
constexpr int kAttempts = 20000;
// From this level on the plain shortest routes crash.
constexpr int kFirstPlannedLevel = 9;

// Portable draws: the committed levels must not depend on the standard library's distributions.
class LevelDice {
public:
    explicit LevelDice(uint32_t seed) : _Engine(seed) {}
    int Range(int min, int maxInclusive) {
        // For 3 to 6 the remainder is taken by 4, giving 0 to 3, then shifted to 3 to 6. min must
        // not exceed maxInclusive.
        return min + static_cast<int>(_Engine() % static_cast<uint32_t>(maxInclusive - min + 1));
    }
    // Braces fix the order of the two draws, column before row; ordinary function arguments would
    // leave it to the compiler.
    PathCell Cell() { return {Range(0, kColumns - 1), Range(0, kRows - 1)}; }

private:
    std::mt19937 _Engine;
};

int Distance(PathCell a, PathCell b) {
    return std::abs(a.column - b.column) + std::abs(a.row - b.row);
}

bool IsTaken(const PathLevelData& level, PathCell cell) {
    for (const PathLevelCar& car : level.cars)
        if (car.start == cell || car.park == cell) return true;
    return level.IsObstacle(cell);
}

PathCell FreeCell(const PathLevelData& level, LevelDice& dice) {
    // Ends because free cells remain: at most 4 cars and 6 obstacles take 14 of the 40 cells.
    for (;;) {
        PathCell cell = dice.Cell();
        if (!IsTaken(level, cell)) return cell;
    }
}

std::vector<int> ModelsOfBody(bool isTruck) {
    std::vector<int> models;
    for (int model = 1; model <= CarStyle::kDesignedLevels; ++model)
        if ((CarStyle::ForLevel(model).body == CarBody::Truck) == isTruck) models.push_back(model);
    return models;
}

// Only the first step counts, so the route needs at least two cells. The angles follow HeadingAxis
// in the drive check, where 0 faces +Z.
int HeadingOf(const PathRoute& route) {
    PathCell step{route[1].column - route[0].column, route[1].row - route[0].row};
    if (step.row > 0) return 0;
    if (step.column > 0) return 90;
    if (step.row < 0) return 180;
    return 270;
}

// Up to `count` coins on the routes' open cells, so driving the proven routes collects them.
void PlaceCoins(PathLevelData& level, int count, LevelDice& dice) {
    std::vector<PathCell> onRoutes;
    // The first and last cells are left out, so a route puts no coin on its own start or bay.
    // Obstacle cells are skipped because the drive check lets trucks cross them.
    for (const PathRoute& route : level.routes)
        for (size_t i = 1; i + 1 < route.size(); ++i)
            if (!level.IsObstacle(route[i]) &&
                std::find(onRoutes.begin(), onRoutes.end(), route[i]) == onRoutes.end())
                onRoutes.push_back(route[i]);
    while (count-- > 0 && !onRoutes.empty()) {
        size_t pick = static_cast<size_t>(dice.Range(0, static_cast<int>(onRoutes.size()) - 1));
        level.coins.push_back(onRoutes[pick]);
        // Taking the cell out keeps the coins on different cells; when the routes offer fewer
        // cells than count, fewer coins are placed.
        onRoutes.erase(onRoutes.begin() + static_cast<long>(pick));
    }
}

std::optional<PathLevelData> TryLevel(int number, const LevelTier& tier, LevelDice& dice) {
    static const std::vector<int> kCarModels = ModelsOfBody(false);
    static const std::vector<int> kTruckModels = ModelsOfBody(true);
    PathLevelData level;
    level.number = number;
    level.columns = kColumns;
    level.rows = kRows;
    for (int slot = 1; slot <= tier.cars; ++slot) {
        PathLevelCar car;
        car.slot = slot;
        car.isTruck = !kTruckModels.empty() && dice.Range(0, 99) < tier.truckPercent;
        const std::vector<int>& models = car.isTruck ? kTruckModels : kCarModels;
        car.model = models[static_cast<size_t>(dice.Range(0, static_cast<int>(models.size()) - 1))];
        car.start = FreeCell(level, dice);
        car.park = FreeCell(level, dice);
        // The car joins level.cars only below, so FreeCell could not see its start and may have
        // drawn it again as the bay.
        if (car.park == car.start || Distance(car.start, car.park) < tier.minDistance) return std::nullopt;
        level.cars.push_back(car);
    }
    int obstacles = dice.Range(tier.minObstacles, tier.maxObstacles);
    for (int i = 0; i < obstacles; ++i) level.obstacles.push_back(FreeCell(level, dice));

    // Headings first: the cars set off facing their first step, which the drive check needs.
    std::vector<PathRoute> lone = LoneRoutes(level);
    for (size_t i = 0; i < level.cars.size(); ++i) {
        if (lone[i].size() < 2) return std::nullopt;
        level.cars[i].heading = HeadingOf(lone[i]);
    }
    const DifficultyRating rating = RateDifficulty(level);
    // An incomplete rating is dropped whatever its class, since a Detour would then be unproven.
    if (!rating.isComplete || rating.difficulty != TargetDifficulty(number)) return std::nullopt;
    if (rating.difficulty != PathDifficulty::Detour) {
        level.routes = rating.shortestRoutes;
    } else {
        // A Detour rating brings no routes, so the planner has to find some, and they count only
        // if the drive check accepts them.
        std::optional<std::vector<PathRoute>> routes = PlanRoutes(level);
        if (!routes || !CheckDrivenFootprints(level, *routes).empty()) return std::nullopt;
        level.routes = std::move(*routes);
    }
    // The stored route may leave the start in another direction than the lone one. That changes
    // the car's first turn and its footprints, and so can change the rating.
    for (size_t i = 0; i < level.cars.size(); ++i) level.cars[i].heading = HeadingOf(level.routes[i]);
    // The stored headings face the stored routes: the level must still rate as it was meant to.
    if (!CheckDrivenFootprints(level, level.routes).empty() ||
        RateDifficulty(level).difficulty != TargetDifficulty(number))
        return std::nullopt;
    PlaceCoins(level, dice.Range(tier.minCoins, tier.maxCoins), dice);
    return level;
}

}  // namespace

// The tests run upwards, so each names only its upper end: level 9 fails the first two and lands
// in the tier up to 30. Fields left out keep the defaults of LevelTier.
LevelTier TierOf(int number) {
    if (number <= 2) return {.cars = 1, .minCoins = 1, .maxCoins = 2, .minDistance = 3};
    if (number <= 8) return {.cars = 2, .maxObstacles = 2, .minCoins = 1, .maxCoins = 3, .minDistance = 3};
    if (number <= 30)
        return {
            .cars = 2,
            .minObstacles = 1,
            .maxObstacles = 4,
            .minCoins = 2,
            .maxCoins = 3,
            .minDistance = 3,
        };
    if (number <= 45)
        return {
            .cars = 3,
            .minObstacles = 2,
            .maxObstacles = 4,
            .minCoins = 2,
            .maxCoins = 4,
            .minDistance = 3,
        };
    if (number <= 65)
        return {.cars = 3,
                .minObstacles = 3,
                .maxObstacles = 6,
                .minCoins = 2,
                .maxCoins = 4,
                .minDistance = 3,
                .truckPercent = 25};
    return {.cars = 4,
            .minObstacles = 3,
            .maxObstacles = 6,
            .minCoins = 3,
            .maxCoins = 5,
            .minDistance = 3,
            .truckPercent = 25};
}

PathDifficulty TargetDifficulty(int number) {
    if (number < kFirstPlannedLevel) return PathDifficulty::Direct;
    // Each band of ten levels needs detours in one level more than the band before: one in
    // 11..20, two in 21..30, up to nine in 91..100 (and level 101). A level needs one when the
    // running sum of its band's share passes a whole number, which spreads them over the band.
    auto detoursUpTo = [](int last) {
        // Tenths keep the sum in whole numbers. Levels 11 to 20 add 1 each, so it reaches 10 at
        // level 20, that band's one detour; from 21 on each level adds 2, reaching 20 at level 25
        // and 30 at level 30.
        int tenths = 0;
        for (int n = kFirstPlannedLevel; n <= last; ++n) tenths += (n - 1) / 10;
        return tenths / 10;
    };
    return detoursUpTo(number) > detoursUpTo(number - 1) ? PathDifficulty::Detour : PathDifficulty::Chosen;
}

std::optional<PathLevelData> GenerateLevel(int number) {
    LevelTier tier = TierOf(number);
    // The dice are made once, outside the loop: made anew for each try, they would repeat the same
    // layout. The unsigned product wraps around, which is well defined.
    LevelDice dice(static_cast<uint32_t>(number) * 2654435761u + 17u);
    for (int attempt = 0; attempt < kAttempts; ++attempt)
        if (std::optional<PathLevelData> level = TryLevel(number, tier, dice)) return level;
    return std::nullopt;
}

}  // namespace mm
