/*
 * Keeps a single driver, made on demand: GetInstance creates the logging one when none is set and
 * binds the key on every call, so a driver given to SetCurrent receives its key there.
 */
#include "engine/services/CampaignAttribution.h"

#include "engine/services/LoggingCampaignAttribution.h"

namespace mm {

namespace {
std::unique_ptr<CampaignAttribution>& CampaignDriver() {
    static std::unique_ptr<CampaignAttribution> driver;
    return driver;
}
}  // namespace

CampaignAttribution& CampaignAttribution::GetInstance(std::string_view apiKey) {
    if (!CampaignDriver()) CampaignDriver() = std::make_unique<LoggingCampaignAttribution>();
    CampaignDriver()->Bind(apiKey);
    return *CampaignDriver();
}

void CampaignAttribution::SetCurrent(std::unique_ptr<CampaignAttribution> driver) {
    CampaignDriver() = std::move(driver);
}

}  // namespace mm
