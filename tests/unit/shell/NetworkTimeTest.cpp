/*
 * Runs Helper::GetNISTDate against loopback servers and checks the moment it returns, either the
 * server's UTC time or a placeholder. The servers, port and time limits are settings shared by the
 * whole process, so the fixture saves them before each test and puts them back afterwards. Since
 * failures end in the same placeholder, the tests tell them apart by counting log lines and
 * accepted connections.
 */
#include "LocalServer.h"
#include "engine/core/Log.h"
#include "src/shell/Helper.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>

using namespace mm;
using namespace std::chrono;

namespace {

// Builds a 51-character reply in which the standard marker ends at character 47. Cutting it to 47
// characters therefore keeps the marker whole, and only the length can make that reply unusable.
std::string DaytimeReply(int dayNumber, int year, int month, int day, int hour, int minute, int second,
                         const char* marker = "UTC(NIST)") {
    return fmt::format("\n{:05} {:02}-{:02}-{:02} {:02}:{:02}:{:02} 00 0 0 805.0 {} * \n", dayNumber, year,
                       month, day, hour, minute, second, marker);
}

class NetworkTimeTest : public testing::Test {
protected:
    void SetUp() override { _Saved = Helper::GetNetworkTimeSettings(); }
    void TearDown() override { Helper::SetNetworkTimeSettings(_Saved); }

    // The tests that count 30 attempts need all of them to end within the total, which quick
    // loopback answers allow. A shorter total is for tests where the waiting itself is checked.
    static void UseServer(std::vector<std::string> servers, uint16_t port,
                          milliseconds total = milliseconds(1000)) {
        Helper::SetNetworkTimeSettings({.Servers = std::move(servers),
                                        .Port = port,
                                        .ConnectTimeout = milliseconds(200),
                                        .ReadTimeout = milliseconds(200),
                                        .TotalTimeout = total});
    }
    // Equality of moments ignores the kind, so the kind needs its own check.
    static bool IsPlaceholder(const DateTime& moment) {
        return moment == Helper::GetDummyDate() && moment.Kind() == DateTimeKind::Utc;
    }

    NetworkTimeSettings _Saved;
};

// The reply carries a two-digit year, and the day number settles the century: 51544 with year 00
// gives 2000, while 51543 with year 99 gives 1999. The date stays 5 March in each case, so the day
// number is not held against the month and day.
TEST_F(NetworkTimeTest, GoodReplyGivesTheServersUtcTime) {
    struct Case {
        int dayNumber, twoDigitYear, expectedYear;
    } cases[] = {
        {61000, 25, 2025}, {60300, 23, 2023}, {51544, 0, 2000}, {51543, 99, 1999}, {51000, 98, 1998}};
    for (const Case& c : cases) {
        // A new server for each case starts the connection count at zero.
        LocalServer server({.reply = DaytimeReply(c.dayNumber, c.twoDigitYear, 3, 5, 14, 7, 9)});
        ASSERT_TRUE(server.IsListening());
        UseServer({"127.0.0.1"}, server.Port());
        LogCapture log;
        DateTime moment = Helper::GetNISTDate();
        EXPECT_EQ(Helper::UtcNowToString(moment), fmt::format("03/05/{} 14:07:09", c.expectedYear));
        EXPECT_EQ(moment.Kind(), DateTimeKind::Utc);
        EXPECT_EQ(server.Connections(), 1);
        EXPECT_TRUE(log.Contains("GetNISTDate try before if"));
        EXPECT_TRUE(log.Contains(fmt::format("ut:03/05/{} 14:07:09", c.expectedYear)));
        EXPECT_EQ(Helper::CountGetTime(), 0);
    }
}

// Replies that never give a time: every attempt of every pass fails, 6 passes of 5.
TEST_F(NetworkTimeTest, UnusableRepliesFailEveryAttempt) {
    std::string good = DaytimeReply(61000, 25, 3, 5, 14, 7, 9);
    struct Case {
        const char* name;
        std::string reply;
        bool isException;  // logged as a failure rather than passed over
    } cases[] = {
        {"47 characters", good.substr(0, 47), false},
        {"other marker", DaytimeReply(61000, 25, 3, 5, 14, 7, 9, "UTC(USNO)"), false},
        {"noise", std::string(80, '#'), false},
        {"empty", "", false},
        {"letters in a field", "\nabcde" + good.substr(6), true},
        {"no such date", DaytimeReply(61000, 25, 2, 30, 14, 7, 9), true},
        {"no such hour", DaytimeReply(61000, 25, 3, 5, 24, 7, 9), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalServer server({.reply = c.reply});
        UseServer({"127.0.0.1"}, server.Port());
        LogCapture log;
        EXPECT_TRUE(IsPlaceholder(Helper::GetNISTDate()));
        // Each attempt opens a connection of its own, so 6 passes of 5 give 30 here as well as in
        // the log.
        EXPECT_EQ(server.Connections(), 30);
        EXPECT_EQ(log.Count("GetNISTDate try before if"), 30);
        EXPECT_EQ(log.Count("GetNISTDate Exception"), c.isException ? 30 : 0);
        // Six passes log this line five times, one fewer than the passes.
        EXPECT_EQ(log.Count("get web time error! + count="), 5);
        EXPECT_TRUE(log.Contains("get web time error! + count=5"));
        EXPECT_TRUE(log.Contains("ut:01/01/1000 00:00:00"));
        EXPECT_EQ(Helper::CountGetTime(), 0);
    }
}

TEST_F(NetworkTimeTest, RefusedConnectionsAreLoggedAndGiveThePlaceholder) {
    UseServer({"127.0.0.1"}, LocalServer::ClosedPort());
    LogCapture log;
    EXPECT_TRUE(IsPlaceholder(Helper::GetNISTDate()));
    EXPECT_EQ(log.Count("GetNISTDate Exception connect: Connection refused"), 30);
    // This line appears even for an empty reply, so its absence shows that a refused attempt ends
    // before any reply is examined.
    EXPECT_EQ(log.Count("GetNISTDate try before if"), 0);
}

// Bounded waits: a server that never answers and servers that cannot be reached both end
// within the query's time limit (plus slack for a loaded machine).
TEST_F(NetworkTimeTest, SilentOrUnreachableServersEndWithinTheTimeLimit) {
    // Both servers must outlive the loop, since the table holds only their port numbers.
    LocalServer silent({.isSilent = true});
    LocalServer unreachable({.isUnreachable = true});
    struct Case {
        const char* name;
        std::vector<std::string> servers;
        uint16_t port;
    } cases[] = {
        {"silent", {"127.0.0.1"}, silent.Port()},
        {"no network", {"127.0.0.1"}, unreachable.Port()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseServer(c.servers, c.port, milliseconds(600));
        LogCapture log;
        auto start = steady_clock::now();
        DateTime moment = Helper::GetNISTDate();
        auto elapsed = duration_cast<milliseconds>(steady_clock::now() - start);
        EXPECT_TRUE(IsPlaceholder(moment));
        // Thirty attempts of 200 ms each would take 6000 ms, so staying under 3000 shows that the
        // 600 ms total cuts the passes short.
        EXPECT_LT(elapsed.count(), 3000);
        EXPECT_GE(log.Count("GetNISTDate Exception"), 1);
        EXPECT_EQ(Helper::CountGetTime(), 0);
    }
}

TEST_F(NetworkTimeTest, NoServerSetGivesThePlaceholderAtOnce) {
    UseServer({}, 13);
    LogCapture log;
    EXPECT_TRUE(IsPlaceholder(Helper::GetNISTDate()));
    // A single error line, not one for each of 30 attempts, shows that an empty list is refused
    // before the passes begin.
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1);
}

}  // namespace
