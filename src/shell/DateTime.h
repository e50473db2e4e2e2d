#pragma once
// DateTime: a calendar moment (microsecond precision, years 1..9999) with a kind flag telling
// whether it is known to be UTC. Subtracting two moments gives the time between them.

#include <chrono>
#include <compare>

namespace mm {

enum class DateTimeKind { Unspecified, Utc };

class DateTime {
public:
    using TimePoint = std::chrono::sys_time<std::chrono::microseconds>;

    DateTime() = default;
    DateTime(TimePoint time, DateTimeKind kind) : _Time(time), _Kind(kind) {}
    // False (and `out` untouched) when the fields do not name an existing date and time.
    static bool TryMake(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind,
                        DateTime& out);

    TimePoint Time() const { return _Time; }
    DateTimeKind Kind() const { return _Kind; }
    DateTime WithKind(DateTimeKind kind) const { return {_Time, kind}; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    std::chrono::microseconds operator-(const DateTime& other) const { return _Time - other._Time; }
    DateTime operator+(std::chrono::microseconds span) const { return {_Time + span, _Kind}; }
    // The kind does not take part in comparisons.
    bool operator==(const DateTime& other) const { return _Time == other._Time; }
    // On the tick counts: the web build's C++ library has no <=> for time points.
    auto operator<=>(const DateTime& other) const {
        return _Time.time_since_epoch().count() <=> other._Time.time_since_epoch().count();
    }

private:
    TimePoint _Time{};
    DateTimeKind _Kind = DateTimeKind::Unspecified;
};

}  // namespace mm
