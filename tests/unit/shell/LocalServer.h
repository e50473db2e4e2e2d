/*
 * The constructor binds, listens and looks up its port on the caller's thread, so a client may
 * connect as soon as it returns; a worker thread then accepts and answers connections one at a
 * time. An unreachable server starts no worker and makes one connection to itself instead. The two
 * threads share the listening descriptor, an atomic stop flag and an atomic counter, and
 * descriptors are closed only after the join. A failed set-up throws nothing and leaves the port
 * at 0, so callers test IsListening() where it may fail.
 */
#pragma once
// A TCP server on the loopback interface for tests, on an ephemeral port: each connection gets
// `reply` and is closed; when silent, it is held open without a byte until the server stops.
// An unreachable server stands for a network that drops packets: its one-place accept queue is
// kept full, so further connects hang like a dropped SYN.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

class LocalServer {
public:
    struct Options {
        std::string reply;
        bool isSilent = false;
        bool isIPv6 = false;
        bool isUnreachable = false;
    };

    explicit LocalServer(Options options) : _Options(std::move(options)) {
        int family = _Options.isIPv6 ? AF_INET6 : AF_INET;
        _Listen = socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int yes = 1;
        setsockopt(_Listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        sockaddr_storage address{};
        socklen_t length;
        if (_Options.isIPv6) {
            auto* a6 = reinterpret_cast<sockaddr_in6*>(&address);
            a6->sin6_family = AF_INET6;
            a6->sin6_addr = in6addr_loopback;
            length = sizeof(sockaddr_in6);
        } else {
            auto* a4 = reinterpret_cast<sockaddr_in*>(&address);
            a4->sin_family = AF_INET;
            a4->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            length = sizeof(sockaddr_in);
        }
        // The zeroed address asks for port 0, which lets the kernel choose a free one; getsockname
        // then writes the chosen port back into the address.
        if (_Listen < 0 || bind(_Listen, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            listen(_Listen, _Options.isUnreachable ? 0 : 16) != 0 ||
            getsockname(_Listen, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            Stop();
            return;
        }
        _Port = ntohs(_Options.isIPv6 ? reinterpret_cast<sockaddr_in6*>(&address)->sin6_port
                                      : reinterpret_cast<sockaddr_in*>(&address)->sin_port);
        if (_Options.isUnreachable) {
            _Filler = socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
            // The kernel completes this handshake without an accept, and as nobody accepts it, the
            // connection keeps its place in the queue until Stop.
            connect(_Filler, reinterpret_cast<sockaddr*>(&address), length);
            return;
        }
        _Thread = std::thread([this] { Serve(); });
    }
    ~LocalServer() { Stop(); }

    bool IsListening() const { return _Port != 0; }
    uint16_t Port() const { return _Port; }
    int Connections() const { return _Connections; }

    // A port on which nothing listens (bound, then released).
    static uint16_t ClosedPort() {
        LocalServer probe({});
        uint16_t port = probe.Port();
        probe.Stop();
        return port;
    }

private:
    void Serve() {
        std::vector<int> held;
        while (!_IsStopping) {
            pollfd waiting{_Listen, POLLIN, 0};
            // The 10 ms limit lets the loop see the stop flag; a blocking accept would leave Stop
            // waiting in join.
            if (poll(&waiting, 1, 10) <= 0) continue;
            int client = accept4(_Listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            // Counted before the reply goes out, so a client that has read to the end finds itself
            // counted.
            ++_Connections;
            if (_Options.isSilent) {
                held.push_back(client);
                continue;
            }
            for (size_t sent = 0; sent < _Options.reply.size();) {
                // A send may take only part of the reply. MSG_NOSIGNAL turns a departed client
                // into an error return instead of a signal that would end the test process.
                ssize_t n =
                    send(client, _Options.reply.data() + sent, _Options.reply.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<size_t>(n);
            }
            close(client);
        }
        for (int fd : held) close(fd);
    }
    // May run twice, as in ClosedPort and then the destructor: the second call finds no thread to
    // join and both descriptors at -1.
    void Stop() {
        _IsStopping = true;
        if (_Thread.joinable()) _Thread.join();
        if (_Listen >= 0) close(_Listen);
        if (_Filler >= 0) close(_Filler);
        _Listen = _Filler = -1;
    }

    Options _Options;
    int _Listen = -1;
    int _Filler = -1;
    uint16_t _Port = 0;
    std::atomic<bool> _IsStopping{false};
    std::atomic<int> _Connections{0};
    std::thread _Thread;
};
