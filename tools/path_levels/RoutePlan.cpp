/*
 * Plans and checks car routes on the level grid, with time counted in steps. SearchRoute finds one
 * car's earliest arrival around routes already fixed; LoneRoutes calls it with none fixed,
 * PlanRoutes with a growing list. CheckRoutes applies the same step rule to finished routes, after
 * CheckRouteShapes has shown that each one is a legal drive. Search and check share IsCellOpenFor
 * and IsStepClear, so a change to either helper changes both what is planned and what is accepted.
 */
#include "tools/path_levels/RoutePlan.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <queue>

namespace mm {

namespace {

// Opposite moves sit two places apart, which the straight-back test in SearchRoute relies on. The
// order also settles ties between routes of equal length.
constexpr std::array<PathCell, 4> kSteps{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

PathCell Add(PathCell a, PathCell b) {
    return {a.column + b.column, a.row + b.row};
}

bool AreNeighbours(PathCell a, PathCell b) {
    return std::abs(a.column - b.column) + std::abs(a.row - b.row) == 1;
}

// Steps past the end give the last cell, which is how a parked car keeps occupying its bay. The
// route must not be empty, since size() - 1 would then wrap around.
PathCell CellAtStep(const PathRoute& route, size_t step) {
    return route[std::min(step, route.size() - 1)];
}

// Whether a car moving from `from` to `to` during `step` stays clear of `other` (both spans).
bool IsStepClear(const PathRoute& other, size_t step, PathCell from, PathCell to) {
    // Example: the other car goes from [1, 0] to [2, 0] while this one goes from [0, 0] to [1, 0].
    // Here `to` equals `leaving`, so the step is refused although the cars end on different cells.
    PathCell leaving = CellAtStep(other, step), entering = CellAtStep(other, step + 1);
    return from != leaving && from != entering && to != leaving && to != entering;
}

bool IsStepClearOfAll(const std::vector<const PathRoute*>& planned, size_t step, PathCell from, PathCell to) {
    for (const PathRoute* other : planned)
        if (!IsStepClear(*other, step, from, to)) return false;
    return true;
}

// A car parked on `park` from `step` on never meets the planned cars.
bool IsParkClear(const std::vector<const PathRoute*>& planned, size_t step, PathCell park) {
    // The loop runs through the other car's remaining moves and on to steps where it stands still.
    // If `step` is already beyond that, nothing is left to test here, and SearchRoute has checked
    // the move into the bay against the standing car beforehand.
    for (const PathRoute* other : planned)
        for (size_t k = step; k < other->size() + 1; ++k)
            if (!IsStepClear(*other, k, park, park)) return false;
    return true;
}

// Earliest-arriving route of car `carIndex` around `planned`, by breadth-first search over
// (cell, last direction, step); without `planned` it is the car's lone shortest route.
std::optional<PathRoute> SearchRoute(const PathLevelData& level, size_t carIndex,
                                     const std::vector<const PathRoute*>& planned, int maxSteps) {
    const PathLevelCar& car = level.cars[carIndex];
    struct Node {
        PathCell cell;
        int direction;  // index into kSteps of the move that led here, -1 at the start
        int step;
        int parent;
    };
    std::vector<Node> nodes{{car.start, -1, 0, -1}};
    // Five direction slots per cell and step: one for "no move yet" and four for kSteps. With 6
    // columns and 8 rows, cell [2, 3] reached by direction 1 at step 4 gets the key ((4 * 8 + 3) *
    // 6 + 2) * 5 + 1 + 1 = 1062.
    std::vector<char> seen(static_cast<size_t>(level.columns * level.rows * 5 * (maxSteps + 1)), 0);
    auto key = [&](PathCell cell, int direction, int step) {
        return ((step * level.rows + cell.row) * level.columns + cell.column) * 5 + direction + 1;
    };
    std::queue<int> open;
    open.push(0);
    while (!open.empty()) {
        int index = open.front();
        open.pop();
        // A copy, because the push_back below may move the vector's storage and leave a reference
        // dangling.
        Node node = nodes[index];
        // A route therefore makes at most maxSteps moves, which is maxSteps + 1 cells, and the
        // step part of the key stays within `seen`.
        if (node.step >= maxSteps) continue;
        for (int direction = 0; direction < 4; ++direction) {
            if (node.direction >= 0 && (direction + 2) % 4 == node.direction) continue;
            PathCell next = Add(node.cell, kSteps[direction]);
            // The bay is tested before the open-cell rule and ends the route at once, so no search
            // node ever stands on it.
            bool isPark = next == car.park;
            if (!isPark && !IsCellOpenFor(level, carIndex, next)) continue;
            if (!IsStepClearOfAll(planned, node.step, node.cell, next)) continue;
            if (isPark) {
                // An arrival that is too early is only skipped, not a failure: another car may
                // still have to pass the bay. A car cannot wait on a cell, so a later arrival has
                // to come from a longer way round.
                if (!IsParkClear(planned, node.step + 1, next)) continue;
                PathRoute route{next};
                // Parent links lead from the last node back to the start, whose parent is -1, so
                // the cells are collected backwards and then reversed.
                for (int at = index; at >= 0; at = nodes[at].parent) route.push_back(nodes[at].cell);
                std::reverse(route.begin(), route.end());
                return route;
            }
            size_t id = static_cast<size_t>(key(next, direction, node.step + 1));
            // The step belongs to the state because the same cell can be blocked now and free
            // later; the direction belongs to it because it decides which move is forbidden next.
            if (seen[id]) continue;
            seen[id] = 1;
            nodes.push_back({next, direction, node.step + 1, index});
            open.push(static_cast<int>(nodes.size() - 1));
        }
    }
    return std::nullopt;
}

std::string CheckOneRoute(const PathLevelData& level, size_t carIndex, const PathRoute& route) {
    const PathLevelCar& car = level.cars[carIndex];
    if (route.size() < 2) return "is shorter than two cells";
    if (route.front() != car.start) return "does not begin on the car's start";
    if (route.back() != car.park) return "does not end on the car's parking place";
    for (size_t i = 1; i < route.size(); ++i) {
        if (!AreNeighbours(route[i - 1], route[i]))
            return fmt::format("jumps from [{}, {}] to [{}, {}]", route[i - 1].column, route[i - 1].row,
                               route[i].column, route[i].row);
        if (i >= 2 && route[i] == route[i - 2]) return fmt::format("turns straight back at step {}", i);
        // The last cell is exempt because it is the bay. Passing over the own bay earlier needs
        // its own test, as IsCellOpenFor closes only the bays of other cars.
        if (i + 1 < route.size() && (!IsCellOpenFor(level, carIndex, route[i]) || route[i] == car.park))
            return fmt::format("enters the closed cell [{}, {}]", route[i].column, route[i].row);
    }
    return {};
}

}  // namespace

bool IsCellOpenFor(const PathLevelData& level, size_t carIndex, PathCell cell) {
    if (!level.Contains(cell)) return false;
    const PathLevelCar& car = level.cars[carIndex];
    if (!car.isTruck && level.IsObstacle(cell)) return false;
    for (const PathLevelCar& other : level.cars) {
        if (cell == other.start) return false;  // the car's own start too: it would restart the stroke
        if (&other != &car && cell == other.park) return false;
    }
    return true;
}

std::string CheckRouteShapes(const PathLevelData& level, const std::vector<PathRoute>& routes) {
    if (routes.size() != level.cars.size())
        return fmt::format("{} routes for {} cars", routes.size(), level.cars.size());
    for (size_t i = 0; i < routes.size(); ++i)
        if (std::string fault = CheckOneRoute(level, i, routes[i]); !fault.empty())
            return fmt::format("route of car {} {}", level.cars[i].slot, fault);
    return {};
}

std::string CheckRoutes(const PathLevelData& level, const std::vector<PathRoute>& routes) {
    if (std::string fault = CheckRouteShapes(level, routes); !fault.empty()) return fault;
    // Pairs are compared up to the longest route, so a car that has already parked is still tested
    // against those driving on.
    size_t longest = 0;
    for (const PathRoute& route : routes) longest = std::max(longest, route.size());
    for (size_t a = 0; a < routes.size(); ++a)
        for (size_t b = a + 1; b < routes.size(); ++b)
            for (size_t step = 0; step < longest; ++step)
                if (!IsStepClear(routes[b], step, CellAtStep(routes[a], step),
                                 CellAtStep(routes[a], step + 1)))
                    return fmt::format("cars {} and {} meet at step {}", level.cars[a].slot,
                                       level.cars[b].slot, step);
    return {};
}

// Each route stands at its car's index; a car that cannot reach its bay gets an empty route, which
// callers must expect.
std::vector<PathRoute> LoneRoutes(const PathLevelData& level) {
    std::vector<PathRoute> routes;
    for (size_t i = 0; i < level.cars.size(); ++i)
        routes.push_back(SearchRoute(level, i, {}, level.columns * level.rows).value_or(PathRoute{}));
    return routes;
}

// The order starts ascending because next_permutation stops after the last sorted arrangement;
// four cars give up to 24 tries. The first order that works is returned, without comparing it with
// the others for length.
std::optional<std::vector<PathRoute>> PlanRoutes(const PathLevelData& level, int maxSteps) {
    std::vector<size_t> order(level.cars.size());
    std::iota(order.begin(), order.end(), 0);
    do {
        // Sized up front and never grown, so the pointers kept in `planned` stay valid while later
        // cars are searched.
        std::vector<PathRoute> routes(level.cars.size());
        std::vector<const PathRoute*> planned;
        bool isFound = true;
        for (size_t carIndex : order) {
            std::optional<PathRoute> route = SearchRoute(level, carIndex, planned, maxSteps);
            if (!route) {
                isFound = false;
                break;
            }
            routes[carIndex] = std::move(*route);
            planned.push_back(&routes[carIndex]);
        }
        if (isFound) return routes;
    } while (std::next_permutation(order.begin(), order.end()));
    return std::nullopt;
}

}  // namespace mm
