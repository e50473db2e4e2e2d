#pragma once
// LevelPoolHandler: one object pool per car type ("Movable_<width>x<length>") and per obstacle
// type ("Obstacle_<index>"), filled from the models of the selected skins.

#include <glm/glm.hpp>

#include <map>
#include <string>

namespace mm {

class MovableObject;
class Obstacle;
class ObjectPool;

class LevelPoolHandler {
public:
    static constexpr int kInitialPoolSize = 5;

    static std::string MovablePoolName(glm::ivec2 footprint);
    static std::string ObstaclePoolName(int index);

    static void InitPools();
    static void InitMovablePools();
    static void InitObstaclePools();
    // Null (with an error line) for a type without a pool.
    static ObjectPool* GetMovablePool(const MovableObject* type);
    static ObjectPool* GetObstaclePool(const Obstacle* type);
    static void ReturnMovablesToPool();
    static void ReturnObstaclesToPool();
    static void ReturnEverythingToPool();
    static void DeleteMovablesPools();
    static void DeleteObstaclePools();

private:
    // Pool names by type; the pools themselves live in ObjectPool's registry.
    static inline std::map<const Obstacle*, std::string> obstaclePools;
    static inline std::map<const MovableObject*, std::string> movablePools;
};

}  // namespace mm
