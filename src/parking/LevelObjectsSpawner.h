#pragma once
// LevelObjectsSpawner: puts the current level's cars and obstacles on the field from their pools,
// keeps the lists of what is on the field, and bounces them in and out one after another.

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <vector>

namespace mm {

class MovableController;
class ObstacleController;

class LevelObjectsSpawner {
public:
    // Seconds between two objects of a bounce for a set of `count`.
    static float BounceStep(int count);
    // The bounce sound's pitch for object `index` of `count`.
    static float BouncePitch(int index, int count);

    static int MovablesCount();
    static bool IsMovablesEmpty() { return MovablesCount() == 0; }
    // Null for an index outside the list.
    static MovableController* GetCar(int index);
    static std::vector<MovableController*> Movables();

    static void SpawnCars(bool scaled);
    static void SpawnObstacles(bool scaled);
    static Routine SpawnBounceCars();
    static Routine SpawnBounceObstacles();
    static Routine HideBounceCars();
    static Routine HideBounceObstacles();
    static void RemoveCar(MovableController* car);
    static void SetInteractables(MovableController* car);
    static void ResetInteractables();
    // Forgets everything (the scene is going away).
    static void Clear();

private:
    static void DropDead();

    static inline std::vector<Ref<MovableController>> movables;
    static inline std::vector<Ref<ObstacleController>> obstacles;
};

}  // namespace mm
