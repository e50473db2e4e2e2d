#include "engine/services/CampaignAttribution.h"

#include "engine/services/LoggingCampaignAttribution.h"

namespace mm {

namespace {
std::unique_ptr<CampaignAttribution>& Driver() {
    static std::unique_ptr<CampaignAttribution> driver;
    return driver;
}
}  // namespace

CampaignAttribution& CampaignAttribution::GetInstance(std::string_view apiKey) {
    if (!Driver()) Driver() = std::make_unique<LoggingCampaignAttribution>();
    Driver()->Bind(apiKey);
    return *Driver();
}

void CampaignAttribution::SetCurrent(std::unique_ptr<CampaignAttribution> driver) {
    Driver() = std::move(driver);
}

}  // namespace mm
