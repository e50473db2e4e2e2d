// The frame loop's own cost: one frame over many live components.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <benchmark/benchmark.h>

namespace {

class Spinner : public mm::Component {
public:
    void Update() override { _Angle += mm::Time::DeltaTime(); }

private:
    float _Angle = 0;
};

void BM_StepWithComponents(benchmark::State& state) {
    for (int i = 0; i < state.range(0); ++i) mm::GameObject::Create("spinner")->AddComponent<Spinner>();
    // This step is not timed, so start-up work stays out of the loop below.
    mm::Runtime::Step(1.0f / 60);  // runs every Start
    for (auto _ : state) mm::Runtime::Step(1.0f / 60);
    // Counts component updates, not frames: 500 iterations over 1000 spinners report 500,000
    // items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // The benchmark library may call this function again with another iteration count, so each
    // call tears down the global runtime and clock it used.
    mm::Runtime::Shutdown();
    mm::Time::Reset();
}
BENCHMARK(BM_StepWithComponents)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
