// Helper's clock, stored time text, countdowns and network time.
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/TcpClient.h"
#include "src/shell/Helper.h"
#include "src/shell/StringFast.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <random>

namespace mm {

using namespace std::chrono;

namespace {

// ConvertToTime reuses this one builder, so each use must begin with Clear(), and two threads must
// not use it at the same time.
StringFast& SharedBuilder() {
    static StringFast builder(32);
    return builder;
}

// Created on first use and shared by the getter, the setter and GetNISTDate.
NetworkTimeSettings& Settings() {
    static NetworkTimeSettings settings{.Servers = {"time-a-g.nist.gov", "time-b-g.nist.gov",
                                                    "time-c-g.nist.gov", "time-d-g.nist.gov",
                                                    "time-a-wwv.nist.gov", "time-b-wwv.nist.gov"}};
    return settings;
}

std::string DateText(const DateTime& moment) {
    return fmt::format("{:02}/{:02}/{:04}", moment.Month(), moment.Day(), moment.Year());
}

// Zero padding gives fixed-width text for four-digit years, for example "03/05/2024 07:08:09" for
// 5 March, which TryParseTime reads back.
std::string DateTimeText(const DateTime& moment) {
    return fmt::format("{} {:02}:{:02}:{:02}", DateText(moment), moment.Hour(), moment.Minute(),
                       moment.Second());
}

// Reads minDigits..maxDigits decimal digits at `pos` and moves past them.
bool ReadNumber(std::string_view text, size_t& pos, size_t minDigits, size_t maxDigits, int& out) {
    // Digits beyond maxDigits stay unread: with a maximum of 2, "123/" stops before the 3, and the
    // caller's Expect for '/' then fails.
    size_t end = pos;
    while (end < text.size() && end - pos < maxDigits && text[end] >= '0' && text[end] <= '9') ++end;
    if (end - pos < minDigits) return false;
    // The result needs no check: the callers ask for 1 to 4 digits, so the range is never empty
    // and the number fits an int.
    std::from_chars(text.data() + pos, text.data() + end, out);
    pos = end;
    return true;
}

// Moves `pos` on only when the character matches.
bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

// A Daytime field: decimal digits, blanks around them allowed.
std::optional<int> ParseField(std::string_view reply, size_t pos, size_t length) {
    // substr throws when `pos` lies beyond the end, so the caller must check the reply's length
    // first.
    std::string_view field = reply.substr(pos, length);
    while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
    while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
    int value = 0;
    auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // from_chars stops at the first character it cannot use and still reports success, so "1a" is
    // caught only by comparing `end` with the end of the field.
    if (field.empty() || error != std::errc{} || end != field.data() + field.size()) return std::nullopt;
    return value;
}

// One server, one reply: true with the answer in `result`. Failures are logged here.
bool AskServer(const std::string& server, const NetworkTimeSettings& settings,
               steady_clock::time_point deadline, DateTime& result) {
    // Gives each wait the smaller of its own limit and the time left: with 300 ms to the deadline,
    // a limit of 800 ms becomes 300. A passed deadline gives 0, not a negative wait.
    auto budget = [&](milliseconds limit) {
        // Rounded up, so the last wait runs past the deadline and the next check stops.
        auto left = ceil<milliseconds>(deadline - steady_clock::now());
        return std::max(milliseconds(0), std::min(limit, left));
    };
    TcpClient client;
    if (TcpResult connected = client.Connect(server, settings.Port, budget(settings.ConnectTimeout));
        !connected) {
        Log::Info("GetNISTDate Exception {}", connected.Message);
        return false;
    }
    std::string reply;
    // The budget is worked out again here, so the read gets only what connecting has left of the
    // total.
    TcpResult read = client.ReadUntilClose(reply, budget(settings.ReadTimeout), 4096);
    client.Close();
    if (!read) {
        Log::Info("GetNISTDate Exception {} ({})", read.Message, server);
        return false;
    }
    Log::Info("GetNISTDate try before if");
    // The length test must come first, since compare throws when its start is past the end. 48
    // characters also cover every field position used below.
    if (reply.size() < 48 || reply.compare(38, 9, "UTC(NIST)") != 0) return false;

    struct Field {
        const char* name;
        size_t pos, length;
    };
    // The order matters, because `values` is read by index further down. For "60000 23-02-25"
    // starting at position 1, the first four values are 60000, 23, 2 and 25.
    constexpr Field fields[] = {{"day number", 1, 5}, {"year", 7, 2},    {"month", 10, 2}, {"day", 13, 2},
                                {"hour", 16, 2},      {"minute", 19, 2}, {"second", 22, 2}};
    int values[7];
    for (int i = 0; i < 7; ++i) {
        std::optional<int> value = ParseField(reply, fields[i].pos, fields[i].length);
        if (!value) {
            Log::Info("GetNISTDate Exception {} is not a number: \"{}\"", fields[i].name,
                      reply.substr(fields[i].pos, fields[i].length));
            return false;
        }
        values[i] = *value;
    }
    // Day 51544 of the Modified Julian count is 1 January 2000.
    int year = values[1] + (values[0] >= 51544 ? 2000 : 1900);
    // Fields that are numbers may still name no real date. TryMake then leaves `result` alone, so
    // GetNISTDate keeps its placeholder for the next attempt.
    if (!DateTime::TryMake(year, values[2], values[3], values[4], values[5], values[6],
                           DateTimeKind::Unspecified, result)) {
        Log::Info("GetNISTDate Exception no such date: {:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, values[2],
                  values[3], values[4], values[5], values[6]);
        return false;
    }
    Log::Info("GetNISTDate try");
    return true;
}

}  // namespace

DateTime Helper::GetUtcTime() {
    return DateTime(time_point_cast<microseconds>(Clock::UtcNow()), DateTimeKind::Utc);
}

std::string Helper::GetUtcTimeString() {
    return DateTimeText(GetUtcTime());
}

std::string Helper::UtcNowToString(const DateTime& utc) {
    return DateTimeText(utc);
}

// The date alone reads back through TryParseTime as midnight of that day.
std::string Helper::GetUtcTimeStringNonHours() {
    return DateText(GetUtcTime());
}

DateTime Helper::GetDefaultUTCTime() {
    DateTime moment;
    // These constants pass TryMake's checks, so its return value is not needed.
    DateTime::TryMake(2000, 1, 1, 0, 0, 0, DateTimeKind::Unspecified, moment);
    return moment;
}

DateTime Helper::GetDummyDate() {
    DateTime moment;
    DateTime::TryMake(1000, 1, 1, 0, 0, 0, DateTimeKind::Unspecified, moment);
    return moment;
}

// `out` is written only by the final TryMake, so text that fails at any point leaves it unchanged.
bool Helper::TryParseTime(std::string_view text, DateTime& out) {
    size_t pos = 0;
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (!ReadNumber(text, pos, 1, 2, month) || !Expect(text, pos, '/') || !ReadNumber(text, pos, 1, 2, day) ||
        !Expect(text, pos, '/') || !ReadNumber(text, pos, 4, 4, year))
        return false;
    // Text that ends after the year keeps the zeros and means midnight. Anything more must be a
    // blank and a complete time, so even a single trailing blank fails.
    if (pos < text.size()) {
        if (!Expect(text, pos, ' ') || !ReadNumber(text, pos, 1, 2, hour) || !Expect(text, pos, ':') ||
            !ReadNumber(text, pos, 1, 2, minute) || !Expect(text, pos, ':') ||
            !ReadNumber(text, pos, 1, 2, second) || pos != text.size())
            return false;
    }
    // The reads above check only digits and separators; ranges are checked here, where
    // "13/01/2024" fails for its month.
    return DateTime::TryMake(year, month, day, hour, minute, second, DateTimeKind::Unspecified, out);
}

DateTime Helper::ParseTime(std::string_view text) {
    DateTime moment;
    if (TryParseTime(text, moment)) return moment;
    Log::Warning("[Helper] Bad time text \"{}\", read as {}", text, GetDefaultUTCTimeString());
    return GetDefaultUTCTime();
}

std::string Helper::ConvertToTime(int time) {
    if (time < 0) time = 0;
    StringFast& builder = SharedBuilder().Clear();
    auto appendTwoDigits = [&builder](int value) {
        // Only single digits get a zero, so hours of 100 and more keep their full width.
        if (value <= 9) builder.Append('0');
        builder.Append(value);
    };
    // For 3725 the three parts are 3725 / 3600 = 1, 125 / 60 = 2 and 5, giving "01:02:05".
    appendTwoDigits(time / 3600);
    builder.Append(':');
    appendTwoDigits(time % 3600 / 60);
    builder.Append(':');
    appendTwoDigits(time % 60);
    return builder.ToString();
}

const NetworkTimeSettings& Helper::GetNetworkTimeSettings() {
    return Settings();
}

void Helper::SetNetworkTimeSettings(NetworkTimeSettings settings) {
    Settings() = std::move(settings);
}

DateTime Helper::GetNISTDate() {
    // Works on a copy, so a change to the shared settings does not alter the server list or limits
    // in the middle of a query.
    const NetworkTimeSettings settings = Settings();
    DateTime result = GetDummyDate();
    auto deadline = steady_clock::now() + settings.TotalTimeout;
    if (settings.Servers.empty()) Log::Error("[Helper] No network time server is set");
    // Without TCP (a browser page) no server can answer: the placeholder date, as offline.
    if (!TcpClient::IsSupported()) Log::Info("GetNISTDate Exception this platform has no TCP");

    // One pass and up to five repeats, each of up to five attempts, all within the time limit.
    bool isAnswered = false, isOutOfTime = false;
    while (!settings.Servers.empty() && TcpClient::IsSupported()) {
        // Each pass seeds its generator with the clock's milliseconds, 0 to 999. Picks are
        // independent, so one pass may ask the same server twice.
        auto millisecond = duration_cast<milliseconds>(Clock::UtcNow().time_since_epoch()).count() % 1000;
        std::minstd_rand random(static_cast<uint32_t>(millisecond));
        std::uniform_int_distribution<size_t> pick(0, settings.Servers.size() - 1);
        for (int attempt = 0; attempt < 5 && !isAnswered; ++attempt) {
            // Checked before each attempt; an attempt already under way is limited by the budget
            // in AskServer.
            if (steady_clock::now() >= deadline) {
                isOutOfTime = true;
                break;
            }
            isAnswered = AskServer(settings.Servers[pick(random)], settings, deadline, result);
        }
        // The counter is 0 in the first pass and 5 in the sixth, so a sixth failed pass ends the
        // query after at most 30 attempts.
        if (isAnswered || isOutOfTime || count_gettime > 4) break;
        ++count_gettime;
        Log::Info("get web time error! + count={}", count_gettime);
    }
    if (isOutOfTime) Log::Warning("[Helper] Network time gave up after {} ms", settings.TotalTimeout.count());
    // Without this reset the next query would start with fewer repeats left.
    count_gettime = 0;
    // Both the answer and the placeholder arrive as Unspecified. A caller recognises failure by
    // comparing with GetDummyDate(), which works because equality ignores the kind.
    result = result.WithKind(DateTimeKind::Utc);
    Log::Info("ut:{}", DateTimeText(result));
    return result;
}

}  // namespace mm
