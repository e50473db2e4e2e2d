#pragma once
// CampaignAttribution: the campaign-attribution service, in the shape of its SDK — get the
// instance for an API key, opt in to the device parameters it may read, connect, then send
// events by name. The driver in use is swapped by the platform layer (or a test); by default it
// is LoggingCampaignAttribution, which only records what it would send.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mm {

class CampaignAttribution {
public:
    virtual ~CampaignAttribution() = default;

    // The current driver, bound to `apiKey`.
    static CampaignAttribution& GetInstance(std::string_view apiKey);
    // Null goes back to the logging driver.
    static void SetCurrent(std::unique_ptr<CampaignAttribution> driver);

    virtual void OptInParams(const std::vector<std::string>& params) = 0;
    virtual void Connect() = 0;
    virtual void SendEvent(std::string_view name) = 0;

protected:
    virtual void Bind(std::string_view apiKey) = 0;
};

}  // namespace mm
