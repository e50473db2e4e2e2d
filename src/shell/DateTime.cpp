/*
 * Converts between calendar fields and the stored microsecond time. TryMake builds a time from
 * fields after checking them, and the getters split the stored time again on each call, into a
 * whole day and what is left of it.
 */
#include "src/shell/DateTime.h"

namespace mm {

using namespace std::chrono;

namespace {

year_month_day Date(DateTime::TimePoint time) {
    return year_month_day{floor<days>(time)};
}
hh_mm_ss<microseconds> TimeOfDay(DateTime::TimePoint time) {
    // floor rounds towards the past, so moments before 1970 work too: one second before the epoch
    // gives 31 December 1969 and 23:59:59, not a negative time of day.
    return hh_mm_ss{time - floor<days>(time)};
}

}  // namespace

bool DateTime::TryMake(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind,
                       DateTime& out) {
    year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                        std::chrono::day(static_cast<unsigned>(day))};
    // The signs are tested on the ints because the casts to unsigned lose them; ok() then rejects
    // days the month lacks, such as 29 February 2023.
    if (year < 1 || year > 9999 || month < 1 || day < 1 || !date.ok()) return false;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return false;
    out = DateTime(sys_days{date} + hours(hour) + minutes(minute) + seconds(second), kind);
    return true;
}

int DateTime::Year() const {
    return static_cast<int>(Date(_Time).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Date(_Time).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Date(_Time).day()));
}
int DateTime::Hour() const {
    return static_cast<int>(TimeOfDay(_Time).hours().count());
}
int DateTime::Minute() const {
    return static_cast<int>(TimeOfDay(_Time).minutes().count());
}
int DateTime::Second() const {
    return static_cast<int>(TimeOfDay(_Time).seconds().count());
}

}  // namespace mm
