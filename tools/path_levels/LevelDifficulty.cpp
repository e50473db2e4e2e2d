/*
 * Rates a level by trying the easiest answer first: the lone routes, then combinations of shortest
 * routes, and a detour when both fail. StepsToPark measures distances backwards from the bay,
 * ShortestRoutes follows them downhill to list the routes, and ChoiceSearch picks one per car by
 * backtracking. It compares routes on coarse samples, and a full choice counts only after
 * CheckDrivenFootprints accepts it.
 */
#include "tools/path_levels/LevelDifficulty.h"

#include "tools/path_levels/DrivenFootprint.h"

#include <array>
#include <functional>
#include <optional>
#include <queue>

namespace mm {

namespace {

// This order is also the order in which ShortestRoutes lists routes, so it decides which ones
// remain when the cap cuts the list.
constexpr std::array<PathCell, 4> kNeighbourSteps{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
// Choices are compared on a coarser sampling (10 cm steps); the chosen one is then checked
// finely.
constexpr float kCoarseSampleSeconds = 0.02f;

size_t GridIndexOf(const PathLevelData& level, PathCell cell) {
    return static_cast<size_t>(cell.row * level.columns + cell.column);
}

// Steps from each cell to the car's parking place over the cells the car may drive on.
std::vector<int> StepsToPark(const PathLevelData& level, size_t carIndex) {
    const PathLevelCar& car = level.cars[carIndex];
    std::vector<int> steps(static_cast<size_t>(level.columns * level.rows), -1);
    std::queue<PathCell> open;
    steps[GridIndexOf(level, car.park)] = 0;
    open.push(car.park);
    while (!open.empty()) {
        PathCell cell = open.front();
        open.pop();
        for (PathCell step : kNeighbourSteps) {
            PathCell next{cell.column + step.column, cell.row + step.row};
            // Breadth-first order gives a cell its smallest count on the first visit, so a cell
            // that has one is left alone.
            if (!level.Contains(next) || steps[GridIndexOf(level, next)] >= 0) continue;
            if (next != car.start && !IsCellOpenFor(level, carIndex, next)) continue;
            steps[GridIndexOf(level, next)] = steps[GridIndexOf(level, cell)] + 1;
            // The start is let in even if it is not open to the car, but the search does not
            // spread from it; cells reached only through it keep -1.
            if (next != car.start) open.push(next);
        }
    }
    return steps;
}

// Depth-first over the cars: each takes a route that clears every car before it.
class ChoiceSearch {
public:
    ChoiceSearch(const PathLevelData& level, std::vector<std::vector<PathRoute>> routes)
        : _Level(level), _Routes(std::move(routes)) {
        for (size_t car = 0; car < _Routes.size(); ++car) {
            _Tracks.emplace_back();
            // Each route is sampled once up front, since the search may compare the same track
            // many times.
            for (const PathRoute& route : _Routes[car])
                _Tracks.back().emplace_back(level, car, route, kCoarseSampleSeconds);
        }
    }

    std::optional<std::vector<PathRoute>> Find() {
        _Chosen.assign(_Routes.size(), 0);
        if (Choose(0)) {
            std::vector<PathRoute> routes;
            for (size_t car = 0; car < _Routes.size(); ++car) routes.push_back(_Routes[car][_Chosen[car]]);
            return routes;
        }
        return std::nullopt;
    }

private:
    // Expects _Chosen to hold a clear choice for the cars before this one. A clash cuts off the
    // whole branch: with 10 routes for each of three cars, a clash between the first two saves 10
    // tries of the third. A car without routes makes the search fail.
    bool Choose(size_t car) {
        if (car == _Routes.size()) {
            std::vector<PathRoute> routes;
            for (size_t c = 0; c < _Routes.size(); ++c) routes.push_back(_Routes[c][_Chosen[c]]);
            // If the fine check refuses the full choice, false sends the search back to the last
            // car's next option.
            return CheckDrivenFootprints(_Level, routes).empty();
        }
        for (size_t option = 0; option < _Routes[car].size(); ++option) {
            const DrivenTrack& track = _Tracks[car][option];
            if (track.FirstObstacleContact(_Level)) continue;
            bool isClear = true;
            for (size_t before = 0; before < car && isClear; ++before)
                isClear = !track.FirstContact(_Tracks[before][_Chosen[before]]);
            if (!isClear) continue;
            _Chosen[car] = option;
            if (Choose(car + 1)) return true;
        }
        return false;
    }

    const PathLevelData& _Level;
    std::vector<std::vector<PathRoute>> _Routes;
    std::vector<std::vector<DrivenTrack>> _Tracks;
    std::vector<size_t> _Chosen;
};

}  // namespace

std::string_view DifficultyName(PathDifficulty difficulty) {
    switch (difficulty) {
        case PathDifficulty::Direct:
            return "direct";
        case PathDifficulty::Chosen:
            return "chosen";
        case PathDifficulty::Detour:
            return "detour";
    }
    return "";
}

std::vector<PathRoute> ShortestRoutes(const PathLevelData& level, size_t carIndex, size_t cap) {
    const PathLevelCar& car = level.cars[carIndex];
    const std::vector<int> steps = StepsToPark(level, carIndex);
    std::vector<PathRoute> routes;
    if (steps[GridIndexOf(level, car.start)] < 0) return routes;
    PathRoute route{car.start};
    std::function<void(PathCell)> extend = [&](PathCell cell) {
        if (routes.size() >= cap) return;
        if (cell == car.park) {
            routes.push_back(route);
            return;
        }
        const int left = steps[GridIndexOf(level, cell)];
        for (PathCell step : kNeighbourSteps) {
            PathCell next{cell.column + step.column, cell.row + step.row};
            // Each step lowers the count by exactly one, as in 4, 3, 2, 1, 0, so no listed route
            // is longer than the shortest. Unreached cells hold -1 and cannot match, since left is
            // at least 1 before the bay.
            if (!level.Contains(next) || steps[GridIndexOf(level, next)] != left - 1) continue;
            route.push_back(next);
            extend(next);
            route.pop_back();
        }
    };
    extend(car.start);
    return routes;
}

DifficultyRating RateDifficulty(const PathLevelData& level, size_t maxRoutesPerCar) {
    DifficultyRating rating;
    std::vector<PathRoute> lone = LoneRoutes(level);
    if (CheckRoutes(level, lone).empty() && CheckDrivenFootprints(level, lone).empty()) {
        rating.difficulty = PathDifficulty::Direct;
        rating.shortestRoutes = std::move(lone);
        return rating;
    }
    std::vector<std::vector<PathRoute>> choices;
    for (size_t car = 0; car < level.cars.size(); ++car) {
        // One route more than allowed is asked for, to tell a full list from a cut one: at a cap
        // of 400, 400 routes are complete, while 401 mean that some are left out.
        choices.push_back(ShortestRoutes(level, car, maxRoutesPerCar + 1));
        if (choices.back().size() > maxRoutesPerCar) {
            choices.back().resize(maxRoutesPerCar);
            rating.isComplete = false;
        }
    }
    if (std::optional<std::vector<PathRoute>> routes = ChoiceSearch(level, std::move(choices)).Find()) {
        rating.difficulty = PathDifficulty::Chosen;
        rating.shortestRoutes = std::move(*routes);
        return rating;
    }
    // After a cut list this means only that no kept combination worked, so it has to be read
    // together with isComplete.
    rating.difficulty = PathDifficulty::Detour;
    return rating;
}

}  // namespace mm
