// Counting rules of the path-drawing levels and how a stroke turns into a drivable path.

#include "src/pathlevels/Cars.h"
#include "src/pathlevels/IngameUi.h"
#include "src/pathlevels/PathLevelRules.h"

#include <gtest/gtest.h>

using namespace mm;

namespace {

TEST(PathLevelRulesTest, NextLevelFollowsTheBuildListAndWrapsIntoTheSecondHalf) {
    const struct { int buildIndex, next; } cases[] = {{3, 4}, {101, 102}, {102, 52}, {103, 52}, {204, 53}};
    for (auto c : cases)
        EXPECT_EQ(NextLevelBuildIndex(c.buildIndex, IngameUi::ALL_STG), c.next) << c.buildIndex;
}

TEST(PathLevelRulesTest, EveryThirdRetryShowsAnInterstitialAndRestartsTheCount) {
    const struct {
        int stored, next;
        bool isInterstitial;
    } cases[] = {{0, 1, false}, {1, 2, false}, {2, 0, true}, {5, 0, true}};
    for (auto c : cases) {
        RetryCount retry = CountRetry(c.stored);
        EXPECT_EQ(retry.stored, c.next) << c.stored;
        EXPECT_EQ(retry.isInterstitial, c.isInterstitial) << c.stored;
    }
}

TEST(PathLevelRulesTest, TheWinNeedsEveryFinishPointHeldOnceAndIsReportedOnce) {
    const struct {
        int occupied, total;
        bool isReported, isWon;
    } cases[] = {{1, 2, false, false}, {2, 2, false, true}, {2, 2, true, false}, {0, 0, false, false}};
    for (auto c : cases)
        EXPECT_EQ(IsLevelWon(c.occupied, c.total, c.isReported), c.isWon) << c.occupied << "/" << c.total;
}

TEST(PathCarStrokeTest, ShortStepsAreIgnoredOrDrawnWithoutBeingDriven) {
    Car2 car;
    car.carmove = true;
    car.threshold = 0.01f;
    car.mindistance = 0.2f;
    const struct {
        float x;
        size_t drawn, driven;
    } steps[] = {
        {0.0f, 1, 1},    // the first point of all is always taken
        {0.005f, 1, 1},  // within the threshold: ignored
        {0.1f, 2, 1},    // beyond the threshold, within the minimum step: drawn only
        {0.5f, 3, 2},    // a full step: drawn and driven
    };
    for (auto s : steps) {
        car.mouseWorld = {s.x, 0, 0};
        car.Update1();
        EXPECT_EQ(car.linePoints.size(), s.drawn) << s.x;
        EXPECT_EQ(car.carpos.size(), s.driven) << s.x;
    }
}

TEST(PathCarStrokeTest, NothingIsRecordedWithoutAStrokeInProgress) {
    Car1 car;
    car.mouseWorld = {1, 0, 1};
    car.Update1();
    EXPECT_TRUE(car.linePoints.empty());
    EXPECT_TRUE(car.carpos.empty());
}

}  // namespace
