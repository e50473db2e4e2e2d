// Browsers give pages no TCP: every connection fails at once, without a thread or a wait, the
// way it does on a device without a network.
#include "engine/platform/TcpClient.h"

#include <utility>

namespace mm {

namespace {

TcpResult NoTcp() {
    return {TcpStatus::Failed, "a browser page has no TCP connections"};
}

}  // namespace

bool TcpClient::IsSupported() {
    return false;
}

TcpClient::TcpClient(TcpClient&& other) noexcept : _Socket(std::exchange(other._Socket, -1)) {}

TcpClient& TcpClient::operator=(TcpClient&& other) noexcept {
    _Socket = std::exchange(other._Socket, -1);
    return *this;
}

TcpResult TcpClient::Connect(std::string_view, uint16_t, Milliseconds) {
    return NoTcp();
}

TcpResult TcpClient::Read(std::string&, size_t, Milliseconds) {
    return {TcpStatus::NotConnected, "not connected"};
}

TcpResult TcpClient::ReadUntilClose(std::string&, Milliseconds, size_t) {
    return {TcpStatus::NotConnected, "not connected"};
}

void TcpClient::Close() {
    _Socket = -1;
}

}  // namespace mm
