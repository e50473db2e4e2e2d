/*
 * Sets up object pools for the cars and obstacles of the level database and finds them again by
 * type. InitPools takes each type's model from the selected skin and has MakeOrShare register a
 * pool under a name; the two static maps remember that name, and lookups, returns and deletions go
 * through it to ObjectPool's registry. InitPools forgets the names without destroying pools, and a
 * pool still registered keeps its old models, so the Delete methods must run first when the skins
 * change.
 */
#include "src/parking/LevelPoolHandler.h"

#include "engine/core/Log.h"
#include "src/parking/GameController.h"
#include "src/parking/ObjectPool.h"
#include "src/parking/ParkingPrefabs.h"
#include "src/parkingdata/CarSkinProduct.h"
#include "src/parkingdata/EnvironmentSkinProduct.h"
#include "src/parkingdata/LevelDatabase.h"

#include <fmt/format.h>

namespace mm {
namespace {

// Two types that would share a pool name share the pool, which keeps both usable.
std::string MakeOrShare(const std::string& name, ObjectPool::Template factory) {
    // The first type to claim a name decides the model: two car types with a 1x2 footprint both
    // map to "Movable_1x2", and the second factory is dropped unused.
    if (ObjectPool::Find(name))
        Log::Warning("[Level Pool Handler] Pool \"{}\" already exists; its types share it", name);
    else
        ObjectPool::Create(name, std::move(factory), LevelPoolHandler::kInitialPoolSize);
    return name;
}

template <class Type>
ObjectPool* PoolOf(const std::map<const Type*, std::string>& pools, const Type* type) {
    auto found = pools.find(type);
    // The pool is looked up by name on every call, so one already destroyed through the registry
    // gives null here instead of a dangling pointer.
    ObjectPool* pool = found != pools.end() ? ObjectPool::Find(found->second) : nullptr;
    if (!pool) Log::Error("[Level Pool Handler] No pool for this type");
    return pool;
}

template <class Type>
void ReturnAllOf(const std::map<const Type*, std::string>& pools) {
    for (const auto& [type, name] : pools)
        if (ObjectPool* pool = ObjectPool::Find(name)) pool->ReturnAll();
}

template <class Type>
void DestroyPoolsOf(std::map<const Type*, std::string>& pools) {
    // Types that share a pool bring the same name twice; the second Destroy finds nothing to
    // erase.
    for (const auto& [type, name] : pools) ObjectPool::Destroy(name);
    pools.clear();
}

}  // namespace

std::string LevelPoolHandler::MovablePoolName(glm::ivec2 footprint) {
    return fmt::format("Movable_{}x{}", footprint.x, footprint.y);
}

std::string LevelPoolHandler::ObstaclePoolName(int index) {
    return fmt::format("Obstacle_{}", index);
}

void LevelPoolHandler::InitPools() {
    obstaclePools.clear();
    movablePools.clear();
    InitObstaclePools();
    InitMovablePools();
}

void LevelPoolHandler::InitMovablePools() {
    const Orvane::LevelDatabase* database = GameController::LevelDatabase();
    if (!database) return;
    for (const auto& type : database->movableObjects) {
        const CarTemplate* model = type->Prefab(GameController::characterSkinProduct);
        if (!model) Log::Error("[Level Pool Handler] The car skin has no model for car type {}", type->name);
        // A missing model still gets a pool, but one whose Get returns null. The lambda holds the
        // bare model pointer, so the template must outlive the pool, which calls the factory again
        // whenever no idle copy is left.
        ObjectPool::Template factory = [model](Transform* parent) -> GameObject* {
            return model ? BuildParkingCar(*model, parent) : nullptr;
        };
        movablePools[type.get()] = MakeOrShare(MovablePoolName(type->Size()), std::move(factory));
    }
}

void LevelPoolHandler::InitObstaclePools() {
    const Orvane::LevelDatabase* database = GameController::LevelDatabase();
    if (!database) return;
    for (int i = 0; i < database->ObstaclesCount(); ++i) {
        const Obstacle* type = database->GetObstacle(i);
        const ObstacleTemplate* model = type->Prefab(GameController::environmentSkinProduct);
        if (!model)
            Log::Error("[Level Pool Handler] The environment skin has no model for obstacle type {}",
                       type->name);
        ObjectPool::Template factory = [model](Transform* parent) -> GameObject* {
            return model ? BuildParkingObstacle(*model, parent) : nullptr;
        };
        obstaclePools[type] = MakeOrShare(ObstaclePoolName(i), std::move(factory));
    }
}

ObjectPool* LevelPoolHandler::GetMovablePool(const MovableObject* type) {
    return PoolOf(movablePools, type);
}

ObjectPool* LevelPoolHandler::GetObstaclePool(const Obstacle* type) {
    return PoolOf(obstaclePools, type);
}

void LevelPoolHandler::ReturnMovablesToPool() {
    ReturnAllOf(movablePools);
}

void LevelPoolHandler::ReturnObstaclesToPool() {
    ReturnAllOf(obstaclePools);
}

void LevelPoolHandler::ReturnEverythingToPool() {
    ReturnObstaclesToPool();
    ReturnMovablesToPool();
}

void LevelPoolHandler::DeleteMovablesPools() {
    DestroyPoolsOf(movablePools);
}

void LevelPoolHandler::DeleteObstaclePools() {
    DestroyPoolsOf(obstaclePools);
}

}  // namespace mm
