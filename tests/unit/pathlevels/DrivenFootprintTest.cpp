// Routes driven as the game drives them: the cars' footprints along the way and where they stop.

#include "tools/path_levels/DrivenFootprint.h"

#include "tests/unit/pathlevels/LotCar.h"

#include <gtest/gtest.h>

using namespace mm;

namespace {

// Drives hand-made routes on a small lot through CheckDrivenFootprints and compares the fault it
// reports with the expected one. The cases sit close to the limit on both sides: following,
// passing and driving beside something are allowed, while meeting head on or crossing an obstacle
// is not.
TEST(DrivenFootprintTest, FindsCarsThatTouchAndLetsThoseThatOnlyPassClose) {
    const struct {
        const char* name;
        std::vector<PathLevelCar> cars;
        // Routes are matched to cars by position. In the convoy, car 2 enters [1, 0] as car 1
        // moves on to [2, 0], so they keep one cell apart.
        std::vector<PathRoute> routes;
        std::vector<PathCell> obstacles;
        const char* fault;  // empty: the routes are clear
    } cases[] = {
        {"a convoy one cell apart",
         {LotCar(1, {1, 0}, {4, 0}, 90), LotCar(2, {0, 0}, {3, 1}, 90)},
         {{{1, 0}, {2, 0}, {3, 0}, {4, 0}}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}}},
         {},
         ""},
        {"head on in one row",
         {LotCar(1, {0, 0}, {4, 0}, 90), LotCar(2, {4, 1}, {0, 1}, 180)},
         {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, {{4, 1}, {4, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 0}, {0, 1}}},
         {},
         "cars 1 and 2 touch"},
        // Car 2 passes the bay where car 1 has just parked, a cell away from it.
        {"past a parked car",
         {LotCar(1, {0, 1}, {1, 0}, 180), LotCar(2, {0, 3}, {2, 1}, 180)},
         {{{0, 1}, {0, 0}, {1, 0}}, {{0, 3}, {0, 2}, {1, 2}, {1, 1}, {2, 1}}},
         {},
         ""},
        {"a car through an obstacle",
         {LotCar(1, {0, 0}, {3, 0}, 90)},
         {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
         {{2, 0}},
         "car 1 touches an obstacle"},
        {"a truck through an obstacle",
         {LotCar(1, {0, 0}, {3, 0}, 90, true)},
         {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
         {{2, 0}},
         ""},
        {"a car beside an obstacle",
         {LotCar(1, {0, 0}, {3, 0}, 90)},
         {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
         {{2, 1}},
         ""},
    };
    for (const auto& c : cases) {
        PathLevelData level;
        // All cases share this lot, so their cells must stay within columns 0..4 and rows 0..3.
        level.columns = 5;
        level.rows = 4;
        level.cars = c.cars;
        level.obstacles = c.obstacles;
        std::string fault = CheckDrivenFootprints(level, c.routes);
        // A clear plan must give exactly an empty text, while an expected fault need only appear
        // somewhere in the message, which leaves room for further detail.
        if (*c.fault == 0)
            EXPECT_EQ(fault, "") << c.name;
        else
            EXPECT_NE(fault.find(c.fault), std::string::npos) << c.name << ": " << fault;
    }
}

}  // namespace
