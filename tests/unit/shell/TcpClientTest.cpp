/*
 * Drives TcpClient against loopback servers and checks the status that Connect, Read and
 * ReadUntilClose report for each outcome. A client must connect before it reads, and every wait
 * carries a limit, so a silent or unreachable server yields TimedOut instead of a hang. Results
 * also convert to a truth value, which the tests use where only success matters.
 */
#include "LocalServer.h"
#include "engine/platform/TcpClient.h"

#include <gtest/gtest.h>

using namespace mm;
using namespace std::chrono;

namespace {

// Long enough for a loopback answer, and short because each timed-out case waits it out in full.
constexpr milliseconds kWait{300};

TEST(TcpClientTest, ConnectOutcomes) {
    LocalServer open({.reply = "hi"});
    LocalServer unreachable({.isUnreachable = true});
    struct Case {
        const char* name;
        std::string host;
        uint16_t port;
        TcpStatus expected;
    } cases[] = {
        {"literal address", "127.0.0.1", open.Port(), TcpStatus::Ok},
        {"host name", "localhost", open.Port(), TcpStatus::Ok},  // may try ::1 first, then 127.0.0.1
        {"refused", "127.0.0.1", LocalServer::ClosedPort(), TcpStatus::Refused},
        {"unreachable", "127.0.0.1", unreachable.Port(), TcpStatus::TimedOut},
        {"no host", "", 13, TcpStatus::ResolveFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TcpClient client;
        TcpResult result = client.Connect(c.host, c.port, kWait);
        EXPECT_EQ(result.Status, c.expected) << result.Message;
        EXPECT_EQ(client.IsConnected(), c.expected == TcpStatus::Ok);
        EXPECT_EQ(result.Message.empty(), c.expected == TcpStatus::Ok) << result.Message;
    }
}

TEST(TcpClientTest, ConnectsOverIPv6) {
    LocalServer server({.reply = "six", .isIPv6 = true});
    // Without IPv6 the bind to ::1 fails and the port stays 0; the test is then skipped, not
    // failed.
    if (!server.IsListening()) GTEST_SKIP() << "no IPv6 loopback here";
    TcpClient client;
    ASSERT_TRUE(client.Connect("::1", server.Port(), kWait));
    std::string reply;
    EXPECT_TRUE(client.ReadUntilClose(reply, kWait));
    EXPECT_EQ(reply, "six");
}

TEST(TcpClientTest, ReadUntilCloseOutcomes) {
    struct Case {
        const char* name;
        LocalServer::Options server;
        size_t limit;
        TcpStatus expected;
        // Bytes of the reply left in the buffer, also when the call fails: 51 bytes against a
        // limit of 50 give TooLarge but keep the first 50.
        size_t kept;
    } cases[] = {
        {"long reply", {.reply = std::string(20000, 'a')}, 64 * 1024, TcpStatus::Ok, 20000},
        {"exactly the limit", {.reply = std::string(50, 'b')}, 50, TcpStatus::Ok, 50},
        {"past the limit", {.reply = std::string(51, 'c')}, 50, TcpStatus::TooLarge, 50},
        {"empty reply", {.reply = ""}, 50, TcpStatus::Ok, 0},
        {"silent", {.isSilent = true}, 50, TcpStatus::TimedOut, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalServer server(c.server);
        TcpClient client;
        ASSERT_TRUE(client.Connect("127.0.0.1", server.Port(), kWait));
        // The limit counts only new bytes: with these 5 characters already present, a limit of 50
        // still lets the text grow to 55.
        std::string reply = "kept:";
        TcpResult result = client.ReadUntilClose(reply, kWait, c.limit);
        EXPECT_EQ(result.Status, c.expected) << result.Message;
        EXPECT_EQ(reply.size(), 5 + c.kept);  // appended after what was there
    }
}

TEST(TcpClientTest, ReadReportsClosedAndNotConnected) {
    LocalServer server({.reply = "x"});
    TcpClient client;
    std::string reply;
    EXPECT_EQ(client.Read(reply, 16, kWait).Status, TcpStatus::NotConnected);
    ASSERT_TRUE(client.Connect("127.0.0.1", server.Port(), kWait));
    // Read returns with the one byte available and does not wait for all 16. The next call meets
    // the end of the stream and reports Closed, which ReadUntilClose would count as success.
    EXPECT_TRUE(client.Read(reply, 16, kWait));
    EXPECT_EQ(client.Read(reply, 16, kWait).Status, TcpStatus::Closed);
    EXPECT_EQ(reply, "x");
    client.Close();
    EXPECT_EQ(client.ReadUntilClose(reply, kWait).Status, TcpStatus::NotConnected);
}

}  // namespace
