/*
 * Runs the connection on a non-blocking POSIX socket and waits in poll for no longer than the time
 * left. Connect gets an address list from Resolve and hands the entries to ConnectOne until one
 * yields a socket; ReadUntilClose repeats Read until the peer closes. A time-out becomes one
 * absolute deadline at the start of a call, so retries and further addresses share it instead of
 * starting anew. The object owns the descriptor in _Socket, where -1 means none.
 */
#include "engine/platform/TcpClient.h"

#include <fmt/format.h>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fcntl.h>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

namespace mm {

namespace {

using Steady = std::chrono::steady_clock;
using AddressList = std::unique_ptr<addrinfo, void (*)(addrinfo*)>;

AddressList NoAddresses() {
    // The deleter is set even for an empty list, because a later reset() keeps it and frees the
    // new list with it.
    return {nullptr, freeaddrinfo};
}

int RemainingMs(Steady::time_point deadline) {
    // Rounded up: a wait never ends before its deadline.
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Steady::now()).count();
    // With 0.2 ms left this gives 1. A deadline already past gives 0, so poll checks once and
    // returns; a negative value would make it wait without limit.
    return left > 0 ? static_cast<int>(left) : 0;
}

TcpResult Fail(TcpStatus status, std::string message) {
    return {status, std::move(message)};
}

// A lookup runs on its own thread so that the caller can stop waiting; when it is abandoned the
// thread frees the answer itself.
struct Lookup {
    // Guards the fields below, which the waiting caller and the lookup thread share.
    std::mutex mutex;
    std::condition_variable done;
    bool isDone = false;
    // Set by the caller under the lock when it gives up. It settles who frees the list: the thread
    // if set, otherwise the caller.
    bool isAbandoned = false;
    int error = 0;
    addrinfo* result = nullptr;
};

addrinfo Hints(int flags) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = flags;
    return hints;
}

TcpResult Resolve(const std::string& host, uint16_t port, Steady::time_point deadline, AddressList& out) {
    std::string service = std::to_string(port);
    // Literal addresses need no lookup and no thread.
    addrinfo numericHints = Hints(AI_NUMERICHOST | AI_NUMERICSERV);
    addrinfo* numeric = nullptr;
    if (getaddrinfo(host.c_str(), service.c_str(), &numericHints, &numeric) == 0) {
        out.reset(numeric);
        return {};
    }

    auto lookup = std::make_shared<Lookup>();
    // The thread may outlive this call, so it captures copies and a shared pointer; references
    // would dangle. It is detached because joining would wait for the very lookup being abandoned.
    std::thread([lookup, host, service] {
        addrinfo hints = Hints(AI_NUMERICSERV);
        addrinfo* result = nullptr;
        int error = getaddrinfo(host.c_str(), service.c_str(), &hints, &result);
        // Taken only after getaddrinfo returns, so the caller can time out while the lookup is
        // still running.
        std::lock_guard lock(lookup->mutex);
        if (lookup->isAbandoned) {
            if (result) freeaddrinfo(result);
            return;
        }
        lookup->error = error;
        lookup->result = result;
        lookup->isDone = true;
        lookup->done.notify_one();
    }).detach();

    std::unique_lock lock(lookup->mutex);
    // The predicate covers spurious wake-ups and an answer that came before the wait began. It is
    // also checked at the deadline, so an answer just in time is still used.
    if (!lookup->done.wait_until(lock, deadline, [&] { return lookup->isDone; })) {
        lookup->isAbandoned = true;
        return Fail(TcpStatus::TimedOut, fmt::format("name lookup of {} timed out", host));
    }
    if (lookup->error != 0)
        return Fail(TcpStatus::ResolveFailed,
                    fmt::format("cannot resolve {}: {}", host, gai_strerror(lookup->error)));
    out.reset(lookup->result);
    return {};
}

// Connects one address without blocking past the deadline; returns the socket or -1.
int ConnectOne(const addrinfo* address, Steady::time_point deadline, TcpResult& result) {
    // SOCK_NONBLOCK lets connect return at once with EINPROGRESS, leaving the wait to poll;
    // SOCK_CLOEXEC keeps the descriptor out of programs started by exec.
    int fd =
        socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, address->ai_protocol);
    if (fd < 0) {
        result = Fail(TcpStatus::Failed, fmt::format("socket: {}", std::strerror(errno)));
        return -1;
    }
    int error = 0;
    if (connect(fd, address->ai_addr, address->ai_addrlen) != 0) {
        error = errno;
        if (error == EINPROGRESS) {
            pollfd waiting{fd, POLLOUT, 0};
            int ready;
            // A signal can interrupt poll; the remaining time is worked out again for each retry,
            // so interruptions do not extend the wait.
            do ready = poll(&waiting, 1, RemainingMs(deadline));
            while (ready < 0 && errno == EINTR);
            if (ready == 0) {
                close(fd);
                result = Fail(TcpStatus::TimedOut, "connect timed out");
                return -1;
            }
            // Being writable only says that the attempt has ended. SO_ERROR tells how: 0 for
            // connected, otherwise the errno value that the failure branch below reports.
            socklen_t length = sizeof(error);
            if (ready < 0 || getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
        }
    }
    if (error != 0) {
        close(fd);
        result = Fail(error == ECONNREFUSED ? TcpStatus::Refused : TcpStatus::Failed,
                      fmt::format("connect: {}", std::strerror(error)));
        return -1;
    }
    return fd;
}

}  // namespace

bool TcpClient::IsSupported() {
    return true;
}

TcpClient::TcpClient(TcpClient&& other) noexcept : _Socket(other._Socket) {
    // Without this both objects would close the same descriptor.
    other._Socket = -1;
}

TcpClient& TcpClient::operator=(TcpClient&& other) noexcept {
    // On self-assignment, Close would drop the socket that is about to be kept.
    if (this != &other) {
        Close();
        _Socket = other._Socket;
        other._Socket = -1;
    }
    return *this;
}

TcpResult TcpClient::Connect(std::string_view host, uint16_t port, Milliseconds timeout) {
    Close();
    Steady::time_point deadline = Steady::now() + timeout;
    std::string name(host);
    if (name.empty()) return Fail(TcpStatus::ResolveFailed, "no host name");
    AddressList addresses = NoAddresses();
    if (TcpResult resolved = Resolve(name, port, deadline, addresses); !resolved) return resolved;

    // Reported as it stands only when the list is empty; each failed ConnectOne replaces it, so
    // the caller sees the reason of the last address tried.
    TcpResult last = Fail(TcpStatus::ResolveFailed, fmt::format("no address for {}", name));
    for (const addrinfo* address = addresses.get(); address; address = address->ai_next) {
        _Socket = ConnectOne(address, deadline, last);
        if (_Socket >= 0) return {};
        // The deadline is shared, so no time is left for the remaining addresses.
        if (last.Status == TcpStatus::TimedOut) break;
    }
    last.Message = fmt::format("{} ({}:{})", last.Message, name, port);
    return last;
}

TcpResult TcpClient::Read(std::string& out, size_t maxBytes, Milliseconds timeout) {
    if (_Socket < 0) return Fail(TcpStatus::NotConnected, "not connected");
    Steady::time_point deadline = Steady::now() + timeout;
    pollfd waiting{_Socket, POLLIN, 0};
    int ready;
    do ready = poll(&waiting, 1, RemainingMs(deadline));
    while (ready < 0 && errno == EINTR);
    if (ready == 0) return Fail(TcpStatus::TimedOut, "read timed out");
    if (ready < 0) return Fail(TcpStatus::Failed, fmt::format("poll: {}", std::strerror(errno)));

    char buffer[4096];
    ssize_t received;
    // One call takes at most 4096 bytes even when maxBytes is larger, so callers wanting more must
    // loop.
    do received = recv(_Socket, buffer, std::min(sizeof(buffer), maxBytes), 0);
    while (received < 0 && errno == EINTR);
    if (received < 0) return Fail(TcpStatus::Failed, fmt::format("read: {}", std::strerror(errno)));
    if (received == 0) return Fail(TcpStatus::Closed, "closed by peer");
    out.append(buffer, static_cast<size_t>(received));
    return {};
}

TcpResult TcpClient::ReadUntilClose(std::string& out, Milliseconds timeout, size_t maxBytes) {
    Steady::time_point deadline = Steady::now() + timeout;
    size_t start = out.size();
    while (true) {
        // Counts only what this call added, since `out` may already hold text. With maxBytes 100
        // and 60 taken, the next read asks for up to 41; reaching 101 means too long, and the
        // excess byte is cut off.
        size_t taken = out.size() - start;
        // One byte past the limit tells a reply that is exactly maxBytes long from a longer one.
        TcpResult read = Read(out, maxBytes + 1 - taken, std::chrono::milliseconds(RemainingMs(deadline)));
        if (read.Status == TcpStatus::Closed) return {};
        if (!read) return read;
        if (out.size() - start > maxBytes) {
            out.resize(start + maxBytes);
            return Fail(TcpStatus::TooLarge, fmt::format("reply longer than {} bytes", maxBytes));
        }
    }
}

void TcpClient::Close() {
    if (_Socket >= 0) close(_Socket);
    // Makes a repeated call do nothing, which the destructor relies on after an explicit Close.
    _Socket = -1;
}

}  // namespace mm
