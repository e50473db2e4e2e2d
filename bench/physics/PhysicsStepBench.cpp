// One fixed physics step of a parking field: 30 kinematic cars on a grid, a ring of 20 static
// obstacles, 4 road triggers around it; two cars drive each step, one of them into an obstacle.

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// Cars get a kinematic body; posts and trigger strips get a collider alone. The caller holds a
// plain pointer and deletes nothing; the benchmark ends with Runtime::Shutdown instead.
mm::GameObject* MakeBox(const glm::vec3& position, const glm::vec3& size, bool isCar, bool isTrigger) {
    mm::GameObject* object = mm::GameObject::Create(isCar ? "Car" : "Prop");
    object->GetTransform()->SetPosition(position);
    auto* box = object->AddComponent<mm::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(isTrigger);
    if (isCar) object->AddComponent<mm::RigidBody>()->SetIsKinematic(true);
    return object;
}

void BM_ParkingFieldStep(benchmark::State& state) {
    std::vector<mm::GameObject*> cars;
    // Filled row by row, so a car's index is row * 6 + column: cars[14] is row 2, column 2, at x =
    // 2, z = 4. Boxes are 0.2 apart on both axes, so its 0.3 swing along z overlaps the car ahead
    // or behind by up to 0.1.
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 6; ++column)
            cars.push_back(MakeBox({column * 1.0f, 0.25f, row * 2.0f}, {0.8f, 0.5f, 1.8f}, true, false));
    for (int i = 0; i < 10; ++i) {
        MakeBox({-1.5f, 0.5f, i * 1.0f}, {0.6f, 1, 0.6f}, false, false);
        MakeBox({6.5f, 0.5f, i * 1.0f}, {0.6f, 1, 0.6f}, false, false);
    }
    MakeBox({2.5f, 0, -2}, {12, 0.2f, 1}, false, true);
    MakeBox({2.5f, 0, 11}, {12, 0.2f, 1}, false, true);
    MakeBox({-3, 0, 4.5f}, {1, 0.2f, 14}, false, true);
    MakeBox({8, 0, 4.5f}, {1, 0.2f, 14}, false, true);
    mm::PhysicsWorld& world = mm::PhysicsWorld::Get();
    // One step before timing keeps the first pass over the new colliders out of the measurement.
    world.Step(0.02f);

    int step = 0;
    for (auto _ : state) {
        // Motion follows the iteration count, not the clock, so each run replays the same path; a
        // full sine cycle takes about 314 steps.
        float t = ++step * 0.02f;
        cars[0]->GetTransform()->SetPosition(
            {-0.6f * std::abs(std::sin(t)), 0.25f, 0});                             // into the left posts
        cars[14]->GetTransform()->SetPosition({2, 0.25f, 4 + 0.3f * std::sin(t)});  // bumping its neighbours
        world.Step(0.02f);
    }
    // The touching count is that of the last step only.
    state.counters["touching"] = static_cast<double>(world.TouchingPairCount());
    state.counters["colliders"] = static_cast<double>(world.ColliderCount());
    mm::Runtime::Shutdown();
    mm::Time::Reset();
}
BENCHMARK(BM_ParkingFieldStep)->Unit(benchmark::kMicrosecond);

}  // namespace
