// Tweens per frame: the track and the board keep many running at once.

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Both benchmarks end with this, because the runtime and clock are global and the library may run
// a benchmark function several times.
void Finish() {
    mm::Runtime::Shutdown();
    mm::Time::Reset();
}

void BM_StepWithMoveTweens(benchmark::State& state) {
    for (int i = 0; i < state.range(0); ++i) {
        mm::Transform* t = mm::GameObject::Create("moved")->GetTransform();
        // A one-second move would be over after about 60 steps of 1/60 s; looping keeps every
        // tween busy however many iterations are timed.
        mm::Tweens::LocalMove(t, {1, 2, 0}, 1).SetLoops(-1, mm::LoopType::Yoyo);
    }
    for (auto _ : state) mm::Runtime::Step(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Finish();
}
BENCHMARK(BM_StepWithMoveTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_StepWithPathTweens(benchmark::State& state) {
    const std::vector<glm::vec3> track = {{0, 0, 0}, {4, 0, 0}, {5, 3, 0}, {4, 6, 0}, {0, 6, 0}, {-1, 3, 0}};
    mm::PathOptions options;
    options.space = mm::PathSpace::Local;
    options.orientation = mm::PathOrientation::TopDown2D;
    for (int i = 0; i < state.range(0); ++i) {
        mm::Transform* t = mm::GameObject::Create("car")->GetTransform();
        // One lap lasts three seconds, about 180 steps, so this too has to loop to stay live
        // through the measurement.
        mm::Tweens::Path(t, track, 3, options).SetLoops(-1);
    }
    for (auto _ : state) mm::Runtime::Step(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Finish();
}
BENCHMARK(BM_StepWithPathTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
