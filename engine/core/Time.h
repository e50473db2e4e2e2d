#pragma once
// Frame time: scaled and unscaled deltas, time since start, frame count and the fixed step.
// The frame loop (Runtime) advances it; everything else only reads it.

#include <cstdint>

namespace mm {

class Time {
public:
    static float DeltaTime() { return _DeltaTime; }
    static float UnscaledDeltaTime() { return _UnscaledDeltaTime; }
    static float SmoothDeltaTime() { return _SmoothDeltaTime; }
    // Scaled seconds since start.
    static double TimeSinceStart() { return _Time; }
    static double UnscaledTime() { return _UnscaledTime; }
    static float TimeScale() { return _TimeScale; }
    static void SetTimeScale(float scale) { _TimeScale = scale < 0 ? 0 : scale; }
    static int64_t FrameCount() { return _FrameCount; }
    static float FixedDeltaTime() { return _FixedDeltaTime; }
    static void SetFixedDeltaTime(float step) { _FixedDeltaTime = step; }

    // Called once per frame by the frame loop with the real time the frame took.
    static void Advance(float unscaledDelta);
    static void Reset();

private:
    static inline float _DeltaTime = 0;
    static inline float _UnscaledDeltaTime = 0;
    static inline float _SmoothDeltaTime = 0;
    static inline double _Time = 0;
    static inline double _UnscaledTime = 0;
    static inline float _TimeScale = 1;
    static inline int64_t _FrameCount = 0;
    static inline float _FixedDeltaTime = 0.02f;
};

}  // namespace mm
