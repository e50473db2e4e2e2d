/*
 * Drives a frame by calling World, the routines and the phase hooks in a fixed order, after
 * advancing the time they read. Fixed-step time left over is carried to the next frame in
 * _FixedAccumulator.
 */
#include "engine/core/Runtime.h"

#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <array>

namespace mm {

Event<>& Runtime::Hooks(FramePhase phase) {
    // One slot per FramePhase value, so a new phase needs a larger array.
    static std::array<Event<>, 7> hooks;
    return hooks[static_cast<int>(phase)];
}

void Runtime::Step(float unscaledDelta) {
    Time::Advance(unscaledDelta);
    Hooks(FramePhase::Input).Invoke();
    World::RunPendingStarts();

    _FixedAccumulator += Time::DeltaTime();
    float step = Time::FixedDeltaTime();
    int steps = 0;
    // With a step of 0.02, an accumulated 0.05 runs two steps and keeps 0.01. The small tolerance
    // stops rounding from delaying a step that is due.
    while (_FixedAccumulator + 1e-7 >= step && steps < kMaxFixedStepsPerFrame) {
        World::FixedUpdate();
        Hooks(FramePhase::FixedStep).Invoke();
        World::RunPendingStarts();
        _FixedAccumulator -= step;
        ++steps;
    }
    if (steps == kMaxFixedStepsPerFrame) _FixedAccumulator = 0;

    World::RunPendingStarts();
    World::Update();
    Routines::TickUpdate();
    Hooks(FramePhase::AfterUpdate).Invoke();
    World::LateUpdate();
    Hooks(FramePhase::AfterLateUpdate).Invoke();
    Hooks(FramePhase::Render).Invoke();
    Routines::TickEndOfFrame();
    World::FlushDestroyed();
    SceneManager::ProcessLoads();
    Hooks(FramePhase::FrameEnd).Invoke();
}

void Runtime::Shutdown() {
    World::SendApplicationQuit();
    SceneManager::Reset();
    Routines::StopAll();
    Hooks(FramePhase::Shutdown).Invoke();
    _FixedAccumulator = 0;
}

}  // namespace mm
