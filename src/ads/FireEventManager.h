#pragma once
// FireEventManager: starts the two attribution services once, when the merge scene first
// builds it, and reports progress milestones (certain player levels and car levels) to both —
// only for an engaged player, judged at the moment the level is reached. Nothing is retried or
// remembered: every report of a listed level sends again.

#include "src/shell/Singleton.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace mm {

class FireEventManager : public Singleton<FireEventManager> {
public:
    // Service keys (configuration).
    static constexpr const char* INSTALL_DEV_KEY = "Rk4pZw8NcQv2Hy6TmB9sLx";
    static constexpr const char* CAMPAIGN_API_KEY = "M7QT2ZPX9LNC4RBW8HDK3JVY6FGS1EAU";
    // The device parameters the campaign service may read, in this order.
    static constexpr std::array<std::string_view, 5> CampaignOptInParams = {
        "ip_address", "advertising_id", "developer_device_id", "limit_ad_tracking", "referrer"};
    // Seconds between reaching a milestone and sending it.
    static constexpr float kSendDelay = 3;
    // Engagement step asked of the ad controller.
    static constexpr int kVideoCountStep = 1;

    // Whether the player is engaged enough for a milestone: the ad controller's
    // isVideoCountMeet(param). Unset, no milestone is sent.
    static inline std::function<bool(int param)> IsVideoCountMeet;

    // Level -> event name, as the attribution dashboards expect them (the prefixes are not
    // regular; they are sent exactly so).
    std::map<int, std::string> UserLevelPairs;
    std::map<int, std::string> CarNoPairs;

    FireEventManager();

    void Awake() override;
    bool WantsUpdate() const override { return false; }

    // The player reached `level` (PlayerData.Level).
    void AnalyticsLevelUp(int level);
    // A merge unlocked car `level` for the first time (PlayerData.LastLevelUnlocked).
    void LogCarLevel(int level);

private:
    void ReportMilestone(const std::map<int, std::string>& pairs, int level);
};

}  // namespace mm
