#pragma once
// InstallAttribution: the install-attribution service, in the shape of its SDK — initialise
// with the developer key, start, then send named events with string values. The driver in use
// is swapped by the platform layer (or a test); by default it is LoggingInstallAttribution,
// which only records what it would send.

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace mm {

class InstallAttribution {
public:
    using EventValues = std::map<std::string, std::string>;

    virtual ~InstallAttribution() = default;

    // An empty `appId` lets the service take the application's own identifier.
    virtual void InitSdk(std::string_view devKey, std::string_view appId) = 0;
    virtual void StartSdk() = 0;
    virtual void SendEvent(std::string_view name, const EventValues& values) = 0;

    static InstallAttribution& Current();
    // Null goes back to the logging driver.
    static void SetCurrent(std::unique_ptr<InstallAttribution> driver);
};

}  // namespace mm
