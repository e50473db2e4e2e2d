/*
 * Checks how Helper turns seconds and moments into text and reads such text back. Most tests
 * compare fixed tables of values, while the last one moves the process-wide clock and must put it
 * back. Stored text carries no time zone, so a moment that is read back equals the original but
 * has an unspecified kind.
 */
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "src/shell/Helper.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace mm;
using namespace std::chrono;

namespace {

// An impossible date in a table is reported as a test failure here, and the default moment is
// returned.
DateTime Make(int year, int month, int day, int hour, int minute, int second) {
    DateTime moment;
    EXPECT_TRUE(DateTime::TryMake(year, month, day, hour, minute, second, DateTimeKind::Utc, moment));
    return moment;
}

// Hours neither wrap at 24 nor stop at two digits: 360000 / 3600 gives 100. The value 3661 is one
// hour, one minute and one second, so it fills all three fields.
TEST(TimeTextTest, ConvertToTime) {
    struct Case {
        int seconds;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},     {59, "00:00:59"},    {3599, "00:59:59"},    {35999, "09:59:59"},
        {36000, "10:00:00"}, {86400, "24:00:00"}, {360000, "100:00:00"}, {3661, "01:01:01"},
        {-5, "00:00:00"},  // an expired timer shows zero, not a minus sign
    };
    for (const Case& c : cases) EXPECT_EQ(Helper::ConvertToTime(c.seconds), c.text) << c.seconds;

    std::string first = Helper::ConvertToTime(1);
    std::string second = Helper::ConvertToTime(7200);
    // The first text is checked after the second call, which shows that results do not share one
    // buffer.
    EXPECT_EQ(first, "00:00:01");
    EXPECT_EQ(second, "02:00:00");
}

TEST(TimeTextTest, StoredTextRoundTrips) {
    struct Case {
        DateTime moment;
        const char* text;
    } cases[] = {
        {Make(2026, 3, 5, 14, 7, 9), "03/05/2026 14:07:09"},
        {Make(2000, 1, 1, 0, 0, 0), "01/01/2000 00:00:00"},
        {Make(1999, 12, 31, 23, 59, 59), "12/31/1999 23:59:59"},
        {Make(2024, 2, 29, 12, 0, 0), "02/29/2024 12:00:00"},
        {Make(1000, 1, 1, 0, 0, 0), "01/01/1000 00:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Helper::UtcNowToString(c.moment), c.text);
        DateTime parsed;
        ASSERT_TRUE(Helper::TryParseTime(c.text, parsed)) << c.text;
        EXPECT_EQ(parsed, c.moment) << c.text;
        EXPECT_EQ(parsed.Kind(), DateTimeKind::Unspecified);
    }
    // Fractions of a second are dropped, never rounded into the next day.
    EXPECT_EQ(Helper::UtcNowToString(Make(2025, 12, 31, 23, 59, 59) + milliseconds(900)),
              "12/31/2025 23:59:59");
}

TEST(TimeTextTest, ReadsDateOnlyTextAndRefusesBadText) {
    DateTime parsed;
    ASSERT_TRUE(Helper::TryParseTime("07/04/2026", parsed));
    EXPECT_EQ(parsed, Make(2026, 7, 4, 0, 0, 0));
    ASSERT_TRUE(Helper::TryParseTime("7/4/2026 9:05:01", parsed));  // unpadded fields still read
    EXPECT_EQ(parsed, Make(2026, 7, 4, 9, 5, 1));

    // The time part is all or nothing: a date alone is read, but hours and minutes without seconds
    // are refused. So are a trailing space, an hour of 24 and a two-digit year.
    for (const char* bad : {"", "garbage", "13/01/2000", "02/30/2023", "01/01/2000 24:00:00", "01/01/2000 ",
                            "01-01-2000", "01/01/20", "01/01/2000 10:00", "01/01/2000 10:00:00x"}) {
        EXPECT_FALSE(Helper::TryParseTime(bad, parsed)) << '"' << bad << '"';
    }
    // Starts after the loop, so the one warning belongs to ParseTime, which falls back to the
    // default moment where TryParseTime returns false.
    LogCapture log;
    EXPECT_EQ(Helper::ParseTime("garbage"), Helper::GetDefaultUTCTime());
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
}

TEST(TimeTextTest, FixedMoments) {
    EXPECT_EQ(Helper::GetDefaultUTCTimeString(), "01/01/2000");
    EXPECT_EQ(Helper::GetDefaultUTCTime(), Make(2000, 1, 1, 0, 0, 0));
    EXPECT_EQ(Helper::GetDefaultUTCTime().Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(Helper::UtcNowToString(Helper::GetDummyDate()), "01/01/1000 00:00:00");
}

TEST(TimeTextTest, NowFollowsTheShiftedClock) {
    DateTime before = Helper::GetUtcTime();
    // All readings are taken before the offset is reset, and the reset comes before the checks,
    // because a failed ASSERT_TRUE leaves the test at once and would pass the shifted clock on to
    // later tests.
    Clock::Advance(hours(24 * 40));
    DateTime now = Helper::GetUtcTime();
    std::string text = Helper::GetUtcTimeString();
    std::string date = Helper::GetUtcTimeStringNonHours();
    Clock::SetOffset(seconds(0));

    EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
    EXPECT_NEAR(duration<double>(now - before).count(), 40 * 86400.0, 5);
    DateTime parsed;
    ASSERT_TRUE(Helper::TryParseTime(text, parsed));
    // The text drops fractions of a second and is made slightly later than the moment, so the two
    // may differ by a second or so.
    EXPECT_NEAR(duration<double>(parsed - now).count(), 0, 2);
    EXPECT_EQ(date.size(), 10u);
    EXPECT_EQ(text.substr(0, 10), date);
}

}  // namespace
