// The committed path levels: each reads, is playable, and the levels grow harder.

#include "src/pathlevels/data/PathLevelData.h"
#include "tools/path_levels/DifficultyReport.h"
#include "tools/path_levels/LevelValidator.h"

#include <gtest/gtest.h>

using namespace mm;

namespace {

// Checks the level files in the source tree as a set: every one validates, the car count rises at
// chosen levels, and the share of levels needing detours grows from band to band. The files are
// read from the source folder, so the tests do not depend on the working directory.
const std::string kFolder = MM_SOURCE_DIR "/assets/pathlevels";
constexpr int kLevelCount = 101;

TEST(LevelFilesTest, EveryLevelIsPlayable) {
    // Each fault is added as its own failure, so one run lists them all.
    for (const std::string& fault : ValidateLevelFolder(kFolder, kLevelCount)) ADD_FAILURE() << fault;
}

TEST(LevelFilesTest, LevelsGrowFromOneCarToFour) {
    const struct {
        int number;
        size_t cars;
    } cases[] = {{1, 1}, {3, 2}, {40, 3}, {101, 4}};
    for (auto c : cases) {
        PathLevelLoad load = LoadPathLevel(kFolder + "/" + PathLevelFileName(c.number));
        // Stops here when a file does not load, since the level is dereferenced next.
        ASSERT_TRUE(load.level) << load.error;
        EXPECT_EQ(load.level->cars.size(), c.cars) << c.number;
    }
}

TEST(LevelFilesTest, FromLevelNineEveryLevelNeedsPlanningAndEachBandNeedsMoreDetours) {
    std::vector<PathDifficulty> byLevel;
    for (int number = 1; number <= kLevelCount; ++number) {
        PathLevelLoad load = LoadPathLevel(kFolder + "/" + PathLevelFileName(number));
        ASSERT_TRUE(load.level) << load.error;
        DifficultyRating rating = RateDifficulty(*load.level);
        EXPECT_TRUE(rating.isComplete) << number;
        // Compares two truth values, so it binds both ways: levels 1 to 8 must be Direct, and
        // level 9 onwards must not be.
        EXPECT_EQ(rating.difficulty == PathDifficulty::Direct, number < 9) << number;
        byLevel.push_back(rating.difficulty);
    }
    std::vector<DifficultyBand> bands = MeasureBands(byLevel);
    ASSERT_EQ(bands.size(), 10u);
    // Shares are compared, not counts, so bands of different sizes stay comparable. The cast
    // matters: 3 of 10 and 4 of 10 would both be 0 in whole numbers.
    for (size_t i = 1; i < bands.size(); ++i)
        EXPECT_GT(static_cast<double>(bands[i].detour) / bands[i].Count(),
                  static_cast<double>(bands[i - 1].detour) / bands[i - 1].Count())
            << "levels " << bands[i].first << ".." << bands[i].last;
}

}  // namespace
