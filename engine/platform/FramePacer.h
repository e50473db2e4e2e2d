#pragma once
// FramePacer: holds the frame loop at Application::TargetFrameRate() by sleeping out the rest of
// each frame, unless vsync already paced it (or the rate is 0 or less: as fast as possible), and
// measures the real duration of every frame.
//
//   FramePacer pacer;
//   while (!Application::IsQuitRequested()) {
//       Platform::PumpEvents();
//       Runtime::Step(pacer.NextFrame());
//       ...present...
//   }

#include "engine/platform/MonotonicClock.h"

#include <optional>

namespace mm {

class FramePacer {
public:
    // Waits until the frame that began at the previous call has lasted its target time, then
    // returns how many seconds of real time passed since that call (0 on the first call).
    float NextFrame();

    void SetVsyncPaced(bool isVsyncPaced) { _IsVsyncPaced = isVsyncPaced; }
    bool IsVsyncPaced() const { return _IsVsyncPaced; }
    // A frame that was not shown (it looked like the one on screen) did not wait for the
    // display, so the next call sleeps out its time even when vsync paces the loop.
    void SetFrameShown(bool isShown) { _IsFrameShown = isShown; }

private:
    std::optional<MonotonicClock::Clock::time_point> _FrameStart;
    MonotonicClock::Clock::time_point _Deadline;
    bool _IsVsyncPaced = false;
    bool _IsFrameShown = true;
};

}  // namespace mm
