#include "engine/platform/FramePacer.h"

#include "engine/core/Application.h"

#include <thread>

namespace mm {

float FramePacer::NextFrame() {
    using namespace std::chrono;
    auto now = MonotonicClock::Now();
    int rate = Application::TargetFrameRate();
    if (_FrameStart && !(_IsVsyncPaced && _IsFrameShown) && rate > 0) {
        auto period = duration_cast<MonotonicClock::Clock::duration>(duration<double>(1.0 / rate));
        // Deadlines follow each other at the period so rounding does not drift the rate; a
        // frame that ran late starts a fresh schedule rather than rushing to catch up.
        _Deadline += period;
        if (_Deadline < now) _Deadline = now;
        // The OS may oversleep by a millisecond or so; the last stretch is spent yielding.
        constexpr auto kSpin = milliseconds(1);
        if (_Deadline - now > kSpin) std::this_thread::sleep_for(_Deadline - now - kSpin);
        while ((now = MonotonicClock::Now()) < _Deadline) std::this_thread::yield();
    } else {
        _Deadline = now;
    }
    float elapsed = _FrameStart ? duration<float>(now - *_FrameStart).count() : 0.0f;
    _FrameStart = now;
    return elapsed;
}

}  // namespace mm
