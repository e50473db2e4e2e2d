#pragma once
// TcpClient: a blocking TCP connection whose every wait is bounded by a time-out. Host names
// resolve over IPv4 and IPv6; a name lookup that hangs (no network, a dead resolver) is
// abandoned when the connect time-out runs out. Each operation returns a TcpResult that says
// what went wrong in a line fit for the log.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace mm {

enum class TcpStatus {
    Ok,
    Closed,  // the peer closed the stream (Read only: nothing more will come)
    NotConnected,
    ResolveFailed,
    Refused,
    TimedOut,
    TooLarge,  // ReadUntilClose: the reply passed the size limit
    Failed,    // any other socket error
};

struct TcpResult {
    TcpStatus Status = TcpStatus::Ok;
    std::string Message;  // empty when Ok

    bool IsOk() const { return Status == TcpStatus::Ok; }
    explicit operator bool() const { return IsOk(); }
};

class TcpClient {
public:
    using Milliseconds = std::chrono::milliseconds;

    // False where the platform has no TCP at all (a browser page): callers skip the attempt.
    static bool IsSupported();

    TcpClient() = default;
    ~TcpClient() { Close(); }
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;
    TcpClient(TcpClient&& other) noexcept;
    TcpClient& operator=(TcpClient&& other) noexcept;

    // Resolves `host` and tries its addresses in order until one accepts, all within `timeout`.
    TcpResult Connect(std::string_view host, uint16_t port, Milliseconds timeout);
    // Appends what arrives (at most maxBytes) within `timeout`; Closed when the peer has closed.
    TcpResult Read(std::string& out, size_t maxBytes, Milliseconds timeout);
    // Appends everything until the peer closes; TimedOut or TooLarge keep what came so far.
    TcpResult ReadUntilClose(std::string& out, Milliseconds timeout, size_t maxBytes = 64 * 1024);
    void Close();
    bool IsConnected() const { return _Socket >= 0; }

private:
    int _Socket = -1;
};

}  // namespace mm
