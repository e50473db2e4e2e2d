#pragma once
// MonotonicClock: real elapsed time for frame durations and pacing. Unlike the wall clock it
// never jumps when the system time is changed.

#include <chrono>

namespace mm {

class MonotonicClock {
public:
    using Clock = std::chrono::steady_clock;

    static Clock::time_point Now() { return Clock::now(); }
    static double Seconds() { return std::chrono::duration<double>(Now().time_since_epoch()).count(); }
};

}  // namespace mm
