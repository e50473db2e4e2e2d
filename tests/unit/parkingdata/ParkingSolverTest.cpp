// The exact solver's rules on small fields: a swipe slides a car until it meets something or
// leaves through the side it drives to; gates count as open; a car walled in on both sides can
// never leave.

#include "src/parkingdata/ParkingSolver.h"
#include "tools/parking_levels/LevelGenerator.h"

#include <gtest/gtest.h>

namespace mm {
namespace {

using Orvane::FieldDirection;
using Orvane::Level;
using Orvane::LevelSwipe;

struct Placed {
    const char* type;
    glm::ivec2 anchor;
    int angle;
};

struct SolverCase {
    const char* what;
    glm::ivec2 size;
    std::vector<Placed> obstacles;
    std::vector<Placed> cars;
    bool isSolvable;
    int minimumSwipes;
};

class ParkingSolverTest : public ::testing::Test {
protected:
    std::unique_ptr<Level> Make(const SolverCase& c) const {
        auto level = std::make_unique<Level>();
        level->size = c.size;
        for (const Placed& p : c.obstacles)
            level->obstacles.push_back({ObstacleType(p.type), p.anchor, p.angle});
        for (const Placed& p : c.cars) level->movableObjects.push_back({CarType(p.type), p.anchor, p.angle});
        return level;
    }
    const mm::Obstacle* ObstacleType(std::string_view name) const {
        for (const auto& type : _Types->obstacles)
            if (type->name == name) return type.get();
        return nullptr;
    }
    const mm::MovableObject* CarType(std::string_view name) const {
        for (const auto& type : _Types->movableObjects)
            if (type->name == name) return type.get();
        return nullptr;
    }

    std::unique_ptr<Orvane::LevelDatabase> _Types = MakeElementTypeDatabase();
};

TEST_F(ParkingSolverTest, FindsTheFewestSwipesOrProvesThereAreNone) {
    const SolverCase cases[] = {
        {"one car with a free way out", {3, 3}, {}, {{"Car1x2", {1, 0}, 0}}, true, 1},
        {"a truck leaves backwards when its nose is blocked",
         {3, 4},
         {{"Cone", {1, 0}, 0}},
         {{"Truck1x3", {1, 1}, 0}},
         true,
         1},
        {"the blocker goes first",
         {4, 3},
         {{"Cone", {3, 1}, 0}},
         {{"Car1x2", {2, 1}, 90}, {"Car1x2", {0, 1}, 0}},
         true,
         2},
        {"walled in by two cones",
         {4, 3},
         {{"Cone", {0, 1}, 0}, {"Cone", {3, 1}, 0}},
         {{"Car1x2", {2, 1}, 90}},
         false,
         0},
        {"four cars locked in a ring behind cones",
         {5, 5},
         {{"Cone", {0, 1}, 0}, {"Cone", {3, 0}, 0}, {"Cone", {4, 3}, 0}, {"Cone", {1, 4}, 0}},
         {{"Car1x2", {2, 1}, 90}, {"Car1x2", {3, 1}, 0}, {"Car1x2", {2, 3}, 270}, {"Car1x2", {1, 2}, 0}},
         false,
         0},
        {"the ring opens when one car first makes way",
         {5, 7},
         {{"Cone", {0, 1}, 0}, {"Cone", {3, 0}, 0}, {"Cone", {4, 3}, 0}, {"Cone", {1, 6}, 0}},
         {{"Car1x2", {2, 1}, 90}, {"Car1x2", {3, 1}, 0}, {"Car1x2", {2, 3}, 270}, {"Car1x2", {1, 2}, 0}},
         true,
         5},
        {"an open gate lets the car through",
         {4, 3},
         {{"Gate", {0, 1}, 0}, {"Cone", {3, 1}, 0}},
         {{"Car1x2", {2, 1}, 90}},
         true,
         1},
    };
    for (const SolverCase& c : cases) {
        const auto level = Make(c);
        const ParkingSolution solution = SolveParkingLevel(*level);
        EXPECT_FALSE(solution.isCut) << c.what;
        EXPECT_EQ(solution.isSolved, c.isSolvable) << c.what;
        if (!c.isSolvable) continue;
        EXPECT_EQ(solution.minimumSwipes, c.minimumSwipes) << c.what;
        std::string error;
        EXPECT_TRUE(ReplayParkingSwipes(*level, solution.swipes, error)) << c.what << ": " << error;
    }
}

TEST_F(ParkingSolverTest, ReplayNamesTheFirstSwipeThatFails) {
    // A car across row 1, blocked on its right by an upright car.
    const auto level = Make({"", {3, 3}, {}, {{"Car1x2", {1, 1}, 90}, {"Car1x2", {2, 0}, 0}}, true, 2});
    const std::pair<std::vector<LevelSwipe>, const char*> cases[] = {
        {{{0, FieldDirection::Up}}, "swipe 0 drives car 0 across its own axis"},
        {{{0, FieldDirection::Right}}, "swipe 0 does not move car 0"},
        {{{5, FieldDirection::Up}}, "swipe 0 names car 5"},
        {{{1, FieldDirection::Up}}, "1 cars are still on the field"},
    };
    for (const auto& [swipes, expected] : cases) {
        std::string error;
        EXPECT_FALSE(ReplayParkingSwipes(*level, swipes, error)) << expected;
        EXPECT_NE(error.find(expected), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace mm
