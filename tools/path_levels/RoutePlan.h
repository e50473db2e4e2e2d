#pragma once
// RoutePlan: routes on a path level's grid and the rule that keeps cars apart. All cars leave
// together when the finger lifts and drive at the same constant speed, so time is counted in
// cell steps: during step k a car spans the cell it leaves and the cell it enters (its own cell
// when parked). Two cars never share a cell within one step, which also forbids swapping places
// and one car entering the cell another is just leaving (their corners would meet).
//
// A route may not enter an obstacle (trucks may), another car's start (the stroke would switch
// to that car) or another car's parking place, and never turns straight back. The car stays on
// its last cell for good.

#include "src/pathlevels/data/PathLevelData.h"

#include <optional>
#include <string>
#include <vector>

namespace mm {

using PathRoute = std::vector<PathCell>;

// Whether car `carIndex` may drive through `cell` at all.
bool IsCellOpenFor(const PathLevelData& level, size_t carIndex, PathCell cell);

// Empty when `routes` (one per car) are drivable: from start to parking place, cell by cell,
// through open cells, never straight back; otherwise the first fault found.
std::string CheckRouteShapes(const PathLevelData& level, const std::vector<PathRoute>& routes);

// Empty when `routes` are drivable and never bring two cars into one cell within a step (the
// planner's rule, stricter than the cars' footprints); otherwise the first fault found.
std::string CheckRoutes(const PathLevelData& level, const std::vector<PathRoute>& routes);

// Shortest route of each car as if it were alone (the naive drawing).
std::vector<PathRoute> LoneRoutes(const PathLevelData& level);

// Collision-free routes for every car, or nothing when the search finds none: each car in turn
// takes the earliest-arriving route around the steps already reserved by the cars before it,
// trying every order of the cars. `maxSteps` bounds a route's length.
std::optional<std::vector<PathRoute>> PlanRoutes(const PathLevelData& level, int maxSteps = 40);

}  // namespace mm
