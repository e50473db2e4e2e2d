/*
 * Takes a level from placement to win through static functions that share one current level, one
 * environment and one replay flag. A level arrives with its cars in place (InitLevel), empty until
 * LoadObstaclesAndCars fills it, or by a transition from the one before. Cars that have left
 * report to MovableFinished, which ends the level once the spawner's list is empty. _CurrentLevel
 * must be set before spawning, because the spawner reads it through CurrentLevel(). Functions that
 * start routines return without effect when there is no live instance.
 */
#include "src/parking/LevelController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "src/parking/CameraController.h"
#include "src/parking/EnvironmentController.h"
#include "src/parking/GameController.h"
#include "src/parking/LevelObjectsSpawner.h"
#include "src/parking/LevelPoolHandler.h"
#include "src/parking/MovableController.h"
#include "src/parking/ObjectPool.h"
#include "src/parking/TutorialController.h"
#include "src/parking/UIController.h"
#include "src/parking/UITouchHandler.h"
#include "src/parkingdata/EnvironmentSkinProduct.h"
#include "src/parkingdata/Level.h"
#include "src/parkingdata/MovableObject.h"

#include <cmath>

namespace mm {

// Compares twice the car count with 50, then adds one for an odd number of completed levels. 12
// cars after 3 levels: 24 is below 50 and parity is 1, so the reward is 2. Exactly 25 cars give
// 50, and 30 cars after 4 levels give 2.
int LevelController::RewardAmount(int carCount, int currentLevelId) {
    // The second remainder keeps parity at 0 or 1 for a negative id too: -3 % 2 is -1 in C++, and
    // (-1 + 2) % 2 is 1.
    const int parity = ((currentLevelId % 2) + 2) % 2;
    const int doubled = 2 * carCount;
    if (doubled < 50) return 1 + parity;
    if (doubled == 50) return 50;
    return 2 + parity;
}

bool LevelController::IsOtherFinishingMovableClose(const MovableController* current) {
    if (!current || !current->Road) return false;
    const glm::vec3 finish = GetFinishPosition(current->Road);
    const glm::vec3 position = current->Position();
    const float ownLength = current->Length();
    for (MovableController* other : LevelObjectsSpawner::Movables()) {
        // Cars that are waiting themselves are passed over; otherwise two cars on one road could
        // each wait for the other and neither would move.
        if (other == current || !other->IsFinishing || other->IsWaitingForOtherCarToPass) continue;
        if (other->Road != current->Road) continue;
        const float otherLength = other->Length();
        // True unless the other car is nearer the finish by more than its own length, so a car
        // well ahead does not hold this one up.
        const bool isBehindOrBeside =
            glm::distance(position, finish) <= glm::distance(other->Position(), finish) + otherLength;
        // With lengths 4 and 5 the limit is floor(4.5) + 10 = 14 units between the two positions.
        const bool isNear =
            glm::distance(other->Position(), position) < std::floor((otherLength + ownLength) / 2) + 10;
        if (isBehindOrBeside && isNear) return true;
    }
    return false;
}

void LevelController::Awake() {
    instance = this;
}

void LevelController::OnDestroy() {
    // A newer controller may have registered itself in Awake already; the shared state is then its
    // own and must survive this one's destruction.
    if (instance.Get() != this) return;
    instance = nullptr;
    _Environment = nullptr;
    _CurrentLevel = nullptr;
    isReplaying = false;
    replayCoroutine = {};
    LevelObjectsSpawner::Clear();
    LevelPoolHandler::DeleteMovablesPools();
    LevelPoolHandler::DeleteObstaclePools();
}

// Without an environment the error is logged and the pools are still set up; later functions test
// Environment() for null before using it.
void LevelController::Init() {
    const EnvironmentSkinProduct* skin = GameController::environmentSkinProduct;
    GameObject* environment = skin ? skin->SkinPrefab() : nullptr;
    _Environment = environment ? environment->GetComponent<EnvironmentController>() : nullptr;
    if (!_Environment) Log::Error("[Level Controller] No environment for the selected environment skin");
    LevelPoolHandler::InitPools();
}

void LevelController::PrepareField(const Orvane::Level& level, bool clear) {
    // Keeps the address, not a copy, so the Level has to stay alive for as long as it is current.
    _CurrentLevel = &level;
    if (EnvironmentController* environment = Environment()) environment->Init(level, clear);
    // Earlier cars and obstacles go back before InitLevel spawns, so they do not stay on the field
    // beside the new ones.
    LevelPoolHandler::ReturnEverythingToPool();
}

void LevelController::InitLevelWithLogo(const Orvane::Level& level) {
    PrepareField(level, true);
}

void LevelController::InitLevel(const Orvane::Level& level) {
    PrepareField(level, false);
    LevelObjectsSpawner::SpawnObstacles(true);
    LevelObjectsSpawner::SpawnCars(true);
    TutorialController::Init(level);
}

void LevelController::SwitchInputOnAfterBounce() {
    LevelController* self = instance.Get();
    if (!self) return;
    self->Invoke(
        [] {
            // A level skipped within that second is won already: the win panel switches input on.
            if (GameController::WinStage) return;
            UITouchHandler::Enabled = true;
            // _CurrentLevel is read when the delay ends, so the tutorial matches the level on the
            // field at that moment.
            if (_CurrentLevel) TutorialController::Init(*_CurrentLevel);
        },
        kInputDelay);
}

// Expects InitLevelWithLogo to have set the level and prepared the lot. Input stays off until
// SwitchInputOnAfterBounce turns it back on, so cars cannot be swiped as they start growing.
void LevelController::LoadObstaclesAndCars() {
    LevelController* self = instance.Get();
    if (!self) return;
    UITouchHandler::Enabled = false;
    if (EnvironmentController* environment = Environment()) environment->FirstTap();
    self->StartRoutine(LevelObjectsSpawner::SpawnBounceCars());
    self->StartRoutine(LevelObjectsSpawner::SpawnBounceObstacles());
    SwitchInputOnAfterBounce();
}

void LevelController::InitLevelWithTransition(const Orvane::Level& level) {
    LevelController* self = instance.Get();
    if (!self) return;
    UITouchHandler::Enabled = false;
    _CurrentLevel = &level;
    if (EnvironmentController* environment = Environment()) {
        environment->HideWinCanvas();
        environment->NewLevelTransition(level);
    }
    self->StartRoutine(LevelObjectsSpawner::SpawnBounceCars());
    self->StartRoutine(LevelObjectsSpawner::SpawnBounceObstacles());
    UIController::SetSkipButtonVisibility(true);
    CameraController::ChangeAngleToGamePosition(level);
    SwitchInputOnAfterBounce();
}

void LevelController::ReplayLevel() {
    LevelController* self = instance.Get();
    if (!self) return;
    // A second replay restarts the first. The spawner's list still holds the cars at that point,
    // so the new Replay can hide them, whether they were shrinking or growing. The flag is reset
    // by hand because a stopped routine does not reach its last line.
    if (replayCoroutine && isReplaying) {
        self->StopRoutine(replayCoroutine);
        isReplaying = false;
    }
    replayCoroutine = self->StartRoutine(self->Replay());
}

Routine LevelController::Replay() {
    isReplaying = true;
    co_await LevelObjectsSpawner::HideBounceCars();
    co_await LevelObjectsSpawner::SpawnBounceCars();
    isReplaying = false;
}

void LevelController::MovableFinished(MovableController* car) {
    // Removed before the test below, so the last car to leave makes the list empty.
    LevelObjectsSpawner::RemoveCar(car);
    // A car that drives off during a replay is put back with the others, and one that drives off
    // after a skip leaves a level that is won already.
    if (isReplaying || GameController::WinStage || !LevelObjectsSpawner::IsMovablesEmpty()) return;
    GameController::FinishLevel();
    FinishLevel();
}

void LevelController::FinishLevel() {
    LevelController* self = instance.Get();
    const Orvane::Level* level = _CurrentLevel;
    if (!self || !level) return;
    UITouchHandler::Enabled = false;
    TutorialController::HideHint();
    // A replay under way would bring the cars back under the win panel.
    if (replayCoroutine && isReplaying) {
        self->StopRoutine(replayCoroutine);
        isReplaying = false;
    }
    self->StartRoutine(LevelObjectsSpawner::HideBounceObstacles());
    EnvironmentController* environment = Environment();
    if (environment) environment->BlendToClear();
    // Counts the cars in the level's data, since the list of cars on the field has been emptied by
    // the time of a normal win.
    const int amount =
        RewardAmount(static_cast<int>(level->movableObjects.size()), GameController::CurrentLevelId());
    if (environment) environment->ShowWinPanel(*level, amount);
    UIController::SetReplayButtonVisibility(false);
    UIController::SetSkipButtonVisibility(false);
    CameraController::ChangeAngleToMenuPosition(*level);
}

glm::vec3 LevelController::GetFinishPosition(Transform* road) {
    EnvironmentController* environment = Environment();
    return environment ? environment->GetFinishPosition(road) : glm::vec3(0);
}

void LevelController::ResetEnvironment() {
    const EnvironmentSkinProduct* skin = GameController::environmentSkinProduct;
    GameObject* created = skin ? skin->SkinPrefab() : nullptr;
    EnvironmentController* replacement = created ? created->GetComponent<EnvironmentController>() : nullptr;
    if (!replacement) {
        Log::Error("[Level Controller] No environment for the selected environment skin");
        return;
    }
    EnvironmentController* old = Environment();
    // Under the start or win panel the new environment takes over its state from the old one;
    // during play it is set up from the current level instead.
    if (old && (GameController::StartStage || GameController::WinStage))
        replacement->Init(*old);
    else if (_CurrentLevel)
        replacement->Init(*_CurrentLevel, false);
    // Destroyed after the replacement has been initialised, because Init may read from the old
    // environment. If no replacement could be made, the early return above leaves the old one in
    // use.
    if (old) GameObject::Destroy(old->GetGameObject());
    _Environment = replacement;
}

}  // namespace mm
