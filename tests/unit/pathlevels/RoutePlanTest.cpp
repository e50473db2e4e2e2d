// The rule that keeps cars apart on the grid, and the search that proves a level playable.

#include "tools/path_levels/RoutePlan.h"

#include <gtest/gtest.h>

using namespace mm;

namespace {

PathLevelCar CarFromTo(int slot, PathCell start, PathCell park) {
    PathLevelCar car;
    car.slot = slot;
    car.start = start;
    car.park = park;
    return car;
}

PathLevelData Lot(int columns, int rows, std::vector<PathLevelCar> cars,
                  std::vector<PathCell> obstacles = {}) {
    PathLevelData level;
    level.columns = columns;
    level.rows = rows;
    level.cars = std::move(cars);
    level.obstacles = std::move(obstacles);
    return level;
}

// Car 1 drives along row 1, car 2 down column 2. Driving alone, car 1 enters cell [2, 1] while
// car 2 is leaving it: their corners would touch.
PathLevelData Crossing() {
    return Lot(5, 4, {CarFromTo(1, {0, 1}, {4, 1}), CarFromTo(2, {2, 2}, {2, 0})});
}

TEST(RoutePlanTest, CheckRoutesNamesTheFaultOfABadPlan) {
    // One car from [0, 0] to [3, 0] past an obstacle on [2, 1].
    PathLevelData lot = Lot(4, 3, {CarFromTo(1, {0, 0}, {3, 0})}, {{2, 1}});
    const struct {
        const char* name;
        PathRoute route;
        const char* fault;
    } cases[] = {
        {"a jump", {{0, 0}, {2, 0}, {3, 0}}, "jumps from [0, 0] to [2, 0]"},
        {"a turn straight back", {{0, 0}, {1, 0}, {0, 0}, {1, 0}, {2, 0}, {3, 0}}, "turns straight back"},
        {"through the obstacle", {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {3, 1}, {3, 0}}, "closed cell [2, 1]"},
        {"not to the parking place", {{0, 0}, {1, 0}, {2, 0}}, "does not end on"},
        {"not from the start", {{1, 0}, {2, 0}, {3, 0}}, "does not begin on"},
    };
    for (const auto& c : cases) {
        std::string fault = CheckRoutes(lot, {c.route});
        EXPECT_NE(fault.find(c.fault), std::string::npos) << c.name << ": " << fault;
    }
    EXPECT_EQ(CheckRoutes(lot, {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}}), "");
    EXPECT_EQ(CheckRoutes(Crossing(), {{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}}), "1 routes for 2 cars");
}

TEST(RoutePlanTest, CarsThatWouldCrashDrivingAloneGetRoutesThatMissEachOther) {
    PathLevelData level = Crossing();
    std::vector<PathRoute> lone = LoneRoutes(level);
    EXPECT_EQ(CheckRoutes(level, lone), "cars 1 and 2 meet at step 1");
    std::optional<std::vector<PathRoute>> routes = PlanRoutes(level);
    ASSERT_TRUE(routes);
    EXPECT_EQ(CheckRoutes(level, *routes), "");
}

TEST(RoutePlanTest, ObstaclesStopCarsButNotTrucks) {
    // A wall of obstacles down column 1 leaves the car no way across.
    std::vector<PathCell> wall{{1, 0}, {1, 1}, {1, 2}};
    PathLevelCar car = CarFromTo(1, {0, 1}, {3, 1});
    EXPECT_FALSE(PlanRoutes(Lot(4, 3, {car}, wall)));
    car.isTruck = true;
    EXPECT_TRUE(PlanRoutes(Lot(4, 3, {car}, wall)));
}

}  // namespace
