// How much planning a level asks for, on small lots where the answer is plain to see.

#include "tools/path_levels/LevelDifficulty.h"

#include "tests/unit/pathlevels/LotCar.h"

#include <gtest/gtest.h>

using namespace mm;

namespace {

TEST(LevelDifficultyTest, RatesWhatTheShortestRoutesCanDo) {
    const struct {
        const char* name;
        std::vector<PathLevelCar> cars;
        PathDifficulty difficulty;
    } cases[] = {
        // Side by side along two rows: each car drives straight home.
        {"parallel rows",
         {LotCar(1, {0, 0}, {4, 0}, 90), LotCar(2, {4, 1}, {0, 1}, 270)},
         PathDifficulty::Direct},
        // Each car has a single shortest route and the two cross at the same moment: one of
        // them must go round.
        {"a crossing",
         {LotCar(1, {0, 1}, {4, 1}, 90), LotCar(2, {2, 2}, {2, 0}, 180)},
         PathDifficulty::Detour},
    };
    for (const auto& c : cases) {
        PathLevelData level;
        level.columns = 5;
        level.rows = 4;
        level.cars = c.cars;
        DifficultyRating rating = RateDifficulty(level);
        EXPECT_EQ(DifficultyName(rating.difficulty), DifficultyName(c.difficulty)) << c.name;
        EXPECT_TRUE(rating.isComplete) << c.name;
        EXPECT_EQ(rating.shortestRoutes.empty(), c.difficulty == PathDifficulty::Detour) << c.name;
    }
}

TEST(LevelDifficultyTest, ShortestRoutesAreEveryWayOfTheShortestLength) {
    PathLevelData level;
    level.columns = 4;
    level.rows = 4;
    level.cars = {LotCar(1, {0, 0}, {2, 2}, 0)};
    EXPECT_EQ(ShortestRoutes(level, 0, 100).size(), 6u);  // two steps up and two across, in any order
    level.obstacles = {{1, 1}};
    EXPECT_EQ(ShortestRoutes(level, 0, 100).size(), 2u);  // round the obstacle on either side
    EXPECT_EQ(ShortestRoutes(level, 0, 1).size(), 1u);
}

}  // namespace
