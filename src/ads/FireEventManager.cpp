/*
 * Sends attribution events for listed levels. Awake starts both services on the surviving
 * instance; later the two level entry points share one path, which looks the level up in their own
 * table, asks the engagement callback and schedules a delayed send per service. The callback must
 * be set before a level is reported, because a milestone reached without it is dropped, not
 * queued.
 */
#include "src/ads/FireEventManager.h"

#include "engine/core/Log.h"
#include "engine/services/CampaignAttribution.h"
#include "engine/services/InstallAttribution.h"

#include <vector>

namespace mm {

FireEventManager::FireEventManager() {
    UserLevelPairs = {
        {12, "B3NUbo_USER_12"},   {15, "A3NlyUbo_USER_15"}, {18, "D3NlyUbo_USER_18"},
        {21, "F3NlyUbo_USER_21"}, {24, "H3NlyUbo_USER_24"}, {27, "J3NlyUbo_USER_27"},
        {30, "B0Nlbo_USER_30"},   {33, "C3NlyUbo_USER_33"}, {36, "E3NlyUbo_USER_36"},
        {39, "G3NlyUbo_USER_39"}, {42, "I3NlyUbo_USER_42"},
    };
    CarNoPairs = {
        {12, "B3NUbo_CAR_12"},   {15, "A3NlyUbo_CAR_15"}, {18, "D3NlyUbo_CAR_18"}, {21, "F3NlyUbo_CAR_21"},
        {24, "H3NlyUbo_CAR_24"}, {27, "J3NlyUbo_CAR_27"}, {30, "B0Nlbo_CAR_30"},   {33, "C3NlyUbo_CAR_33"},
        {36, "E3NlyUbo_CAR_36"}, {39, "G3NlyUbo_CAR_39"}, {42, "I3NlyUbo_CAR_42"},
    };
}

void FireEventManager::Awake() {
    Singleton::Awake();
    // A copy brought by a reloaded scene must not start the services a second time.
    if (!IsInstance()) return;
    InstallAttribution& install = InstallAttribution::Current();
    install.InitSdk(INSTALL_DEV_KEY, "");
    install.StartSdk();
    CampaignAttribution& campaign = CampaignAttribution::GetInstance(CAMPAIGN_API_KEY);
    campaign.OptInParams(std::vector<std::string>(CampaignOptInParams.begin(), CampaignOptInParams.end()));
    campaign.Connect();
}

void FireEventManager::AnalyticsLevelUp(int level) {
    ReportMilestone(UserLevelPairs, level);
}

void FireEventManager::LogCarLevel(int level) {
    ReportMilestone(CarNoPairs, level);
}

void FireEventManager::ReportMilestone(const std::map<int, std::string>& pairs, int level) {
    auto entry = pairs.find(level);
    // Unlisted levels end here: 13 finds no entry, while 12 goes on to the engagement gate.
    if (entry == pairs.end()) return;
    // Calling an empty std::function would throw, so it is tested first.
    if (!IsVideoCountMeet || !IsVideoCountMeet(kVideoCountStep)) return;
    const std::string& name = entry->second;
    // The lambda copies the string itself, not the reference, so the delayed send does not depend
    // on the map entry.
    Invoke(
        [name] {
            CampaignAttribution::GetInstance(CAMPAIGN_API_KEY).SendEvent(name);
            Log::Error("FireEventManager : {}", name);
        },
        kSendDelay);
    Invoke(
        [name] {
            InstallAttribution::Current().SendEvent(name, {{name, "1"}});
            Log::Error("FireEventManager : {}", name);
        },
        kSendDelay);
}

}  // namespace mm
