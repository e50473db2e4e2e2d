#pragma once
// LoggingInstallAttribution: the install-attribution driver of desktop and headless runs. It
// checks calls the way the service would (a developer key is 22 letters and digits; events need
// a started session), logs what it would send and records it as text lines:
//   "init <key>[ <appId>]", "start", "event <name> {<key>: <value>, ...}".
// Refused calls are logged and not recorded.

#include "engine/services/InstallAttribution.h"

#include <vector>

namespace mm {

class LoggingInstallAttribution : public InstallAttribution {
public:
    static constexpr size_t kDevKeyLength = 22;
    static bool IsValidDevKey(std::string_view devKey);

    void InitSdk(std::string_view devKey, std::string_view appId) override;
    void StartSdk() override;
    void SendEvent(std::string_view name, const EventValues& values) override;

    bool IsStarted() const { return _IsStarted; }
    const std::vector<std::string>& Sent() const { return _Sent; }

private:
    bool _IsInitialised = false;
    bool _IsStarted = false;
    std::vector<std::string> _Sent;
};

}  // namespace mm
