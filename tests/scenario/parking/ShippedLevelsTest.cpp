// The shipped levels played through the finger by their recorded solutions: the level tool's
// rules and the field's physics must agree, or a proven level could not be won.

#include "src/parking/GameController.h"
#include "src/parking/LevelController.h"
#include "src/parking/LevelObjectsSpawner.h"
#include "src/parking/MovableController.h"
#include "src/parking/UITouchHandler.h"
#include "src/parkingdata/Level.h"
#include "src/parkingdata/LevelDatabase.h"
#include "tests/harness/BoardPlay.h"
#include "tests/scenario/parking/ParkingPlay.h"

#include <gtest/gtest.h>

using namespace mm;

namespace {

bool IsFieldAtRest() {
    for (MovableController* car : LevelObjectsSpawner::Movables())
        if (car->IsMoving() || car->isCollisionMovement || car->IsFinishing) return false;
    return true;
}

int IndexOfCar(const Orvane::MovableObjectData& data) {
    for (int i = 0; i < LevelObjectsSpawner::MovablesCount(); ++i)
        if (LevelObjectsSpawner::GetCar(i)->Data == &data) return i;
    return -1;
}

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
        for (const Orvane::LevelSwipe& swipe : level->solution) {
            const int index = IndexOfCar(level->movableObjects[static_cast<size_t>(swipe.carId)]);
            ASSERT_GE(index, 0) << "car " << swipe.carId << " has left already";
            SwipeCar(game, index, FingerMove(swipe.direction));
            ASSERT_TRUE(game.StepUntil([] { return IsFieldAtRest() && UITouchHandler::Enabled; }, 6));
            game.StepSeconds(0.6f);  // a tutorial's pointer moves on to the next car
        }
        ASSERT_TRUE(GameController::WinStage) << CarsOnField() << " cars are left";
        ASSERT_TRUE(WaitForInput(game, 8));
        game.Tap({360, 1100});
        ASSERT_TRUE(WaitForInput(game, 3));
    }
}

}  // namespace
