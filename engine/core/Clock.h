#pragma once
// The wall clock the game reads (UTC), with an offset that tests and the --clock-offset flag
// use to move time forward without waiting.

#include <chrono>

namespace mm {

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint UtcNow() { return std::chrono::system_clock::now() + _Offset; }
    static std::chrono::seconds Offset() { return _Offset; }
    static void SetOffset(std::chrono::seconds offset) { _Offset = offset; }
    static void Advance(std::chrono::seconds by) { _Offset += by; }

private:
    static inline std::chrono::seconds _Offset{0};
};

}  // namespace mm
