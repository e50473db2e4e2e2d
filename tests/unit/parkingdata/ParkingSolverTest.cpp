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

// The quick proof that some cars can never leave: walls and other locked cars box them in, a
// boxed car that can still shuffle counts with the cells it covers wherever it stands.
TEST_F(ParkingSolverTest, KnowsLockedCarsWithoutASearch) {
    const std::pair<SolverCase, bool> cases[] = {
        {{"a car walled in by two cones",
          {4, 3},
          {{"Cone", {0, 1}, 0}, {"Cone", {3, 1}, 0}},
          {{"Car1x2", {2, 1}, 90}},
          false,
          0},
         true},
        {{"four cars in a ring, a cone behind each",
          {5, 5},
          {{"Cone", {0, 1}, 0}, {"Cone", {3, 0}, 0}, {"Cone", {4, 3}, 0}, {"Cone", {1, 4}, 0}},
          {{"Car1x2", {2, 1}, 90}, {"Car1x2", {3, 1}, 0}, {"Car1x2", {2, 3}, 270}, {"Car1x2", {1, 2}, 0}},
          false,
          0},
         true},
        {{"the ring with room for one car to make way",
          {5, 7},
          {{"Cone", {0, 1}, 0}, {"Cone", {3, 0}, 0}, {"Cone", {4, 3}, 0}, {"Cone", {1, 6}, 0}},
          {{"Car1x2", {2, 1}, 90}, {"Car1x2", {3, 1}, 0}, {"Car1x2", {2, 3}, 270}, {"Car1x2", {1, 2}, 0}},
          true,
          5},
         false},
        {{"a car held by a truck that shuffles between cones but always covers its way",
          {4, 6},
          {{"Cone", {0, 2}, 0}, {"Cone", {3, 0}, 0}, {"Cone", {3, 5}, 0}},
          {{"Car1x2", {2, 2}, 90}, {"Truck1x3", {3, 1}, 0}},
          false,
          0},
         true},
        {{"the same truck free to drive off below",
          {4, 6},
          {{"Cone", {0, 2}, 0}, {"Cone", {3, 0}, 0}},
          {{"Car1x2", {2, 2}, 90}, {"Truck1x3", {3, 1}, 0}},
          true,
          2},
         false},
    };
    for (const auto& [c, isLocked] : cases) {
        const auto level = Make(c);
        const ParkingSolver solver(*level);
        EXPECT_EQ(solver.IsLocked(solver.StartPosition()), isLocked) << c.what;
        const ParkingSolution solution = solver.Solve(solver.StartPosition());
        EXPECT_EQ(solution.isSolved, c.isSolvable) << c.what;
        if (c.isSolvable) EXPECT_EQ(solution.minimumSwipes, c.minimumSwipes) << c.what;
        if (isLocked) EXPECT_LE(solution.statesVisited, 1) << c.what << ": searched a locked field";
    }
}

// The whole state space: every reachable position, the dead ends among them, and the position
// that needs the most swipes beyond its cars, which need not be the start.
TEST_F(ParkingSolverTest, ExploreFindsTheHardestReachablePosition) {
    // The ring of the case above, its fourth car already moved aside: the start needs no
    // repositioning, but driving that car back up closes the ring again.
    const auto level =
        Make({"",
              {5, 7},
              {{"Cone", {0, 1}, 0}, {"Cone", {3, 0}, 0}, {"Cone", {4, 3}, 0}, {"Cone", {1, 6}, 0}},
              {{"Car1x2", {2, 1}, 90}, {"Car1x2", {3, 1}, 0}, {"Car1x2", {2, 3}, 270}, {"Car1x2", {1, 4}, 0}},
              true,
              4});
    const ParkingSolver solver(*level);
    EXPECT_EQ(solver.Solve(solver.StartPosition()).minimumSwipes, 4);
    const ParkingStateSpace space = solver.Explore(1000);
    ASSERT_TRUE(space.isComplete);
    EXPECT_EQ(space.deadEnds, 0);
    EXPECT_EQ(space.hardestSwipes, 5);
    ParkingPosition closed = solver.StartPosition();
    closed[3] = 3;  // the fourth car back in the ring: rows 2 and 3, stored as first row + 1
    EXPECT_EQ(space.hardest, closed);
    EXPECT_EQ(solver.Solve(closed).minimumSwipes, 5);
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
