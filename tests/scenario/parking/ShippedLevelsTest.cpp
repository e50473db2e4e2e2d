// The shipped levels played through the finger by their recorded solutions: the level tool's
// rules and the field's physics must agree, or a proven level could not be won.

#include "src/parking/GameController.h"
#include "src/parking/LevelController.h"
#include "src/parkingdata/Level.h"
#include "tests/harness/BoardPlay.h"
#include "tests/scenario/parking/ParkingPlay.h"

#include <gtest/gtest.h>

using namespace mm;

namespace {

// The levels before the first moving gate, whose solutions need no timing.
TEST(ShippedLevelsTest, TheFirstLevelsAreWonByTheirRecordedSolutions) {
    GameHarness game;
    ASSERT_TRUE(BootReturningPlayer(game)) << game.Error();
    ASSERT_TRUE(OpenParking(game));
    ASSERT_TRUE(StartLevel(game));
    for (int played = 0; played < 8; ++played) {
        const Orvane::Level* level = LevelController::CurrentLevel();
        ASSERT_NE(level, nullptr);
        SCOPED_TRACE(GameController::ActualLevelId());
        ASSERT_TRUE(PlayRecordedSolution(game));
        ASSERT_TRUE(GameController::WinStage) << CarsOnField() << " cars are left";
        ASSERT_TRUE(WaitForInput(game, 8));
        game.Tap({360, 1100});
        ASSERT_TRUE(WaitForInput(game, 3));
    }
}

}  // namespace
