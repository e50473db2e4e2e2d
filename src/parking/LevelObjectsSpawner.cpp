/*
 * Takes cars and obstacles from their pools, places them by the current level's data and holds
 * them in two static lists of Refs. The plain spawn functions fill a list at full or zero size;
 * the bounce routines build on them, scaling objects one by one with a sound for each. Routines
 * work on a copy of the list, because cars can be removed while they sleep. The car list also
 * decides the win, since LevelController asks whether it is empty.
 */
#include "src/parking/LevelObjectsSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "src/parking/GameAudioController.h"
#include "src/parking/LevelController.h"
#include "src/parking/LevelPoolHandler.h"
#include "src/parking/MovableController.h"
#include "src/parking/ObjectPool.h"
#include "src/parking/ObstacleController.h"
#include "src/parkingdata/Level.h"

#include <algorithm>

namespace mm {
namespace {

// The two phases add up to 0.5 seconds, the same as kSettleSeconds, so a routine that waits that
// long after starting its last object sees it finish.
constexpr float kGrowSeconds = 0.15f, kBounceSeconds = 0.35f;
constexpr float kSettleSeconds = 0.5f;

// Scale 0 → 0.5 → 1 with an overshoot at the end.
void BounceIn(Transform* transform) {
    Tweens::Scale(transform, 0.5f, kGrowSeconds).OnComplete([transform] {
        Tweens::Scale(transform, 1.0f, kBounceSeconds).SetEase(Ease::OutBack);
    });
}

// Scale 1 → 0.5 → 0, then `onHidden`.
void BounceOut(Transform* transform, std::function<void()> onHidden) {
    Tweens::Scale(transform, 0.5f, kBounceSeconds).SetEase(Ease::InBack).OnComplete([transform, onHidden] {
        Tweens::Scale(transform, 0.0f, kGrowSeconds).OnComplete(onHidden);
    });
}

}  // namespace

float LevelObjectsSpawner::BounceStep(int count) {
    if (count <= 4) return 0.05f;
    if (count <= 9) return 0.03f;
    return 0.016f;
}

float LevelObjectsSpawner::BouncePitch(int index, int count) {
    // Rises evenly from 0.75 and stays below 1.25, as index is less than count: object 2 of 4 gets
    // 0.75 + 0.5 * 2 / 4 = 1.0. An empty set gets 0.75 and avoids a division by zero.
    return count > 0 ? 0.75f + 0.5f * static_cast<float>(index) / static_cast<float>(count) : 0.75f;
}

// Refs to destroyed objects test false. Left in the list, they would keep IsMovablesEmpty from
// turning true and the level from being won.
void LevelObjectsSpawner::DropDead() {
    std::erase_if(movables, [](const Ref<MovableController>& car) { return !car; });
    std::erase_if(obstacles, [](const Ref<ObstacleController>& obstacle) { return !obstacle; });
}

int LevelObjectsSpawner::MovablesCount() {
    DropDead();
    return static_cast<int>(movables.size());
}

// The index counts live cars, so it can mean a different car after one has been removed or
// destroyed.
MovableController* LevelObjectsSpawner::GetCar(int index) {
    DropDead();
    return index >= 0 && index < static_cast<int>(movables.size())
               ? movables[static_cast<size_t>(index)].Get()
               : nullptr;
}

// The pointers are not null at the time of the call, but they do not track destruction; use them
// at once and do not store them.
std::vector<MovableController*> LevelObjectsSpawner::Movables() {
    DropDead();
    std::vector<MovableController*> cars;
    for (auto& car : movables) cars.push_back(car.Get());
    return cars;
}

void LevelObjectsSpawner::SpawnCars(bool scaled) {
    // Forgets the previous cars without disabling them, so they must have been hidden or returned
    // to their pools beforehand.
    movables.clear();
    const Orvane::Level* level = LevelController::CurrentLevel();
    if (!level) return;
    for (const Orvane::MovableObjectData& data : level->movableObjects) {
        ObjectPool* pool = LevelPoolHandler::GetMovablePool(data.element);
        GameObject* object = pool ? pool->Get() : nullptr;
        MovableController* car = object ? object->GetComponent<MovableController>() : nullptr;
        if (!car) {
            Log::Error("[Level Objects Spawner] A car of the level could not be made");
            // The level goes on without this car, so the list can be shorter than the level's data
            // and the remaining cars are enough to win.
            continue;
        }
        // A replay cut short can leave a hiding tween on a pooled car. Still running, it would
        // shrink the newly placed car and then disable it.
        Tweens::Kill(object->GetTransform());
        car->Init(data, level->size.y);
        object->GetTransform()->SetLocalScale(glm::vec3(scaled ? 1.0f : 0.0f));
        movables.push_back(car);
    }
}

void LevelObjectsSpawner::SpawnObstacles(bool scaled) {
    obstacles.clear();
    const Orvane::Level* level = LevelController::CurrentLevel();
    if (!level) return;
    for (const Orvane::ObstacleData& data : level->obstacles) {
        ObjectPool* pool = LevelPoolHandler::GetObstaclePool(data.element);
        GameObject* object = pool ? pool->Get() : nullptr;
        ObstacleController* obstacle = object ? object->GetComponent<ObstacleController>() : nullptr;
        if (!obstacle) {
            Log::Error("[Level Objects Spawner] An obstacle of the level could not be made");
            continue;
        }
        Tweens::Kill(object->GetTransform());
        // Init runs at full scale whatever size the pooled obstacle was left at; the starting
        // scale is applied afterwards.
        object->GetTransform()->SetLocalScale(glm::vec3(1));
        obstacle->Init(data, level->size.y);
        object->GetTransform()->SetLocalScale(glm::vec3(scaled ? 1.0f : 0.0f));
        obstacles.push_back(obstacle);
    }
}

Routine LevelObjectsSpawner::SpawnBounceCars() {
    SpawnCars(false);
    // RemoveCar erases from movables between waits, which would shift the indices of this loop;
    // the copy keeps them steady, and Get() covers cars destroyed meanwhile.
    const std::vector<Ref<MovableController>> cars = movables;
    const int count = static_cast<int>(cars.size());
    const float step = BounceStep(count);
    for (int i = 0; i < count; ++i) {
        if (MovableController* car = cars[static_cast<size_t>(i)].Get()) BounceIn(car->GetTransform());
        GameAudioController::PlayBounceSpawn(BouncePitch(i, count));
        co_await WaitForSeconds{step};
    }
    // For 4 cars the loop takes 0.2 seconds and this wait 0.2 + 0.5, so the routine ends after 0.9
    // seconds, when the last car, started at 0.15, has long settled.
    co_await WaitForSeconds{step * count + kSettleSeconds};
}

Routine LevelObjectsSpawner::SpawnBounceObstacles() {
    SpawnObstacles(false);
    const std::vector<Ref<ObstacleController>> placed = obstacles;
    const Orvane::Level* level = LevelController::CurrentLevel();
    // Step and pitch follow the level's own count, while the loop covers just the obstacles that
    // could be made.
    const int count = level ? level->ObstaclesCount() : 0;
    const float step = BounceStep(count);
    for (size_t i = 0; i < placed.size(); ++i) {
        if (ObstacleController* obstacle = placed[i].Get()) BounceIn(obstacle->GetTransform());
        GameAudioController::PlayBounceSpawn(BouncePitch(static_cast<int>(i), count));
        co_await WaitForSeconds{step};
    }
}

Routine LevelObjectsSpawner::HideBounceCars() {
    const std::vector<Ref<MovableController>> cars = movables;
    const int count = static_cast<int>(cars.size());
    const float step = BounceStep(count);
    for (int i = 0; i < count; ++i) {
        if (MovableController* car = cars[static_cast<size_t>(i)].Get()) {
            Ref<MovableController> ref = car;
            BounceOut(car->GetTransform(), [ref] {
                MovableController* hidden = ref.Get();
                if (!hidden) return;
                hidden->Disable();
                // Full size is restored once the car is disabled, so its next use does not begin
                // at scale zero.
                hidden->GetTransform()->SetLocalScale(glm::vec3(1));
            });
        }
        GameAudioController::PlayBounceHide(BouncePitch(i, count));
        co_await WaitForSeconds{step};
    }
    co_await WaitForSeconds{step * count + kSettleSeconds};
    // Cleared after the wait, so a replay stopped during the hiding still finds the cars in the
    // list.
    movables.clear();
}

Routine LevelObjectsSpawner::HideBounceObstacles() {
    const std::vector<Ref<ObstacleController>> placed = obstacles;
    const int count = static_cast<int>(placed.size());
    const float step = BounceStep(count);
    for (int i = 0; i < count; ++i) {
        if (ObstacleController* obstacle = placed[static_cast<size_t>(i)].Get()) {
            Ref<ObstacleController> ref = obstacle;
            BounceOut(obstacle->GetTransform(), [ref] {
                ObstacleController* hidden = ref.Get();
                if (!hidden) return;
                hidden->GetGameObject()->SetActive(false);
                hidden->GetTransform()->SetLocalScale(glm::vec3(1));
                hidden->Disable();
            });
        }
        GameAudioController::PlayBounceHide(BouncePitch(i, count));
        co_await WaitForSeconds{step};
    }
    // The list is emptied before the final wait, so obstacles spawned during that wait are not
    // wiped from it.
    obstacles.clear();
    // The last ones finish shrinking before the pool takes them back.
    co_await WaitForSeconds{kGrowSeconds + kBounceSeconds};
    LevelPoolHandler::ReturnObstaclesToPool();
}

void LevelObjectsSpawner::RemoveCar(MovableController* car) {
    // Drops destroyed cars in the same pass. A null `car` therefore just tidies the list.
    std::erase_if(movables, [car](const Ref<MovableController>& c) { return c.Get() == car || !c; });
    if (car) car->Disable();
}

// Leaves `car` as the one car that responds; passing null switches off the whole list until
// ResetInteractables.
void LevelObjectsSpawner::SetInteractables(MovableController* car) {
    for (auto& c : movables)
        if (c) c->SetInteractable(c.Get() == car);
}

void LevelObjectsSpawner::ResetInteractables() {
    for (auto& c : movables)
        if (c) c->SetInteractable(true);
}

void LevelObjectsSpawner::Clear() {
    movables.clear();
    obstacles.clear();
}

}  // namespace mm
