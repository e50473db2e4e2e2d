#pragma once
// The wall clock the game reads (UTC), with an offset that tests and the --clock-offset flag
// use to move time forward without waiting. Tests that compare whole seconds stop it at one
// moment (Stop), so the real second turning over mid-test cannot change what they read.

#include <chrono>
#include <optional>

namespace mm {

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint UtcNow() { return _Stopped.value_or(std::chrono::system_clock::now()) + _Offset; }
    static std::chrono::seconds Offset() { return _Offset; }
    static void SetOffset(std::chrono::seconds offset) { _Offset = offset; }
    static void Advance(std::chrono::seconds by) { _Offset += by; }
    // Holds the clock at `at` (before the offset) until Resume.
    static void Stop(TimePoint at) { _Stopped = at; }
    static void Resume() { _Stopped.reset(); }

private:
    static inline std::chrono::seconds _Offset{0};
    static inline std::optional<TimePoint> _Stopped;
};

}  // namespace mm
