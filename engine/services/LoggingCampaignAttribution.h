#pragma once
// LoggingCampaignAttribution: the campaign-attribution driver of desktop and headless runs. It
// checks calls the way the service would (an API key is 32 upper-case letters and digits; events
// need a connection made with a valid key), logs what it would send and records it as text
// lines: "instance <key>" (first binding only), "opt in <p1>,<p2>,...", "connect",
// "event <name>". Refused calls are logged and not recorded.

#include "engine/services/CampaignAttribution.h"

namespace mm {

class LoggingCampaignAttribution : public CampaignAttribution {
public:
    static constexpr size_t kApiKeyLength = 32;
    static bool IsValidApiKey(std::string_view apiKey);

    void OptInParams(const std::vector<std::string>& params) override;
    void Connect() override;
    void SendEvent(std::string_view name) override;

    bool IsConnected() const { return _IsConnected; }
    const std::vector<std::string>& Sent() const { return _Sent; }

protected:
    void Bind(std::string_view apiKey) override;

private:
    std::string _ApiKey;
    bool _IsKeyValid = false;
    bool _IsConnected = false;
    std::vector<std::string> _Sent;
};

}  // namespace mm
