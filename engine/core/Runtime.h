#pragma once
// Runtime: one frame of the game. Engine modules hook into the phases they serve (input before
// the updates, physics after each fixed step, tweens after Update, rendering, the preference
// commit at the end), so the core knows none of them.
//
// Order: time, input, Start, fixed steps (FixedUpdate + physics), Update, routines, tweens,
// LateUpdate, render, end-of-frame routines, deferred destruction, scene loads, frame end.

#include "engine/core/Delegate.h"

namespace mm {

enum class FramePhase { Input, FixedStep, AfterUpdate, AfterLateUpdate, Render, FrameEnd, Shutdown };

class Runtime {
public:
    static Event<>& Hooks(FramePhase phase);
    // Runs one frame that took `unscaledDelta` seconds of real time.
    static void Step(float unscaledDelta);
    // Sends OnApplicationQuit, destroys every object and fires the Shutdown hooks.
    static void Shutdown();
    // Most fixed steps per frame; the rest of a long frame is dropped rather than piled up.
    static constexpr int kMaxFixedStepsPerFrame = 8;

private:
    static inline double _FixedAccumulator = 0;
};

}  // namespace mm
