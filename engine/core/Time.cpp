#include "engine/core/Time.h"

namespace mm {

void Time::Advance(float unscaledDelta) {
    // A long stall (debugger, suspended app) must not turn into one giant step.
    if (unscaledDelta > 0.25f) unscaledDelta = 0.25f;
    if (unscaledDelta < 0) unscaledDelta = 0;
    _UnscaledDeltaTime = unscaledDelta;
    _DeltaTime = unscaledDelta * _TimeScale;
    _SmoothDeltaTime =
        _FrameCount == 0 ? _DeltaTime : _SmoothDeltaTime + (_DeltaTime - _SmoothDeltaTime) * 0.2f;
    _Time += _DeltaTime;
    _UnscaledTime += unscaledDelta;
    ++_FrameCount;
}

void Time::Reset() {
    _DeltaTime = _UnscaledDeltaTime = _SmoothDeltaTime = 0;
    _Time = _UnscaledTime = 0;
    _TimeScale = 1;
    _FrameCount = 0;
    _FixedDeltaTime = 0.02f;
}

}  // namespace mm
