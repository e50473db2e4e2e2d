#pragma once
// AdsManager: the one component that talks to the ad services. Features reach it through
// AdManagerExtension (rewarded and interstitial shows, the banner) and AdPolicy (rest tips,
// the medium rectangle of the message popup); the controller derives from this and implements
// every operation.

#include "src/shell/Singleton.h"

#include <functional>

namespace mm {

// A completion or failure callback of an advertisement; may be empty.
using AdAction = std::function<void()>;

class AdsManager : public Singleton<AdsManager> {
public:
    // Preference set to 1 once the player was sent to the store page to rate the game.
    static constexpr const char* RateMyGameKey = "RateMyGame";

    static constexpr const char* kNullMessage = "[Ad Manager] Ad Manager Is Null!";
    // The controller, or null after logging kNullMessage.
    static AdsManager* InstanceOrLog();

    virtual bool IsRewardVideoReady() = 0;
    virtual bool IsInterstitialAdReady() = 0;

    // Each pair holds one waiting caller: a new pair replaces the old one, and each callback is
    // cleared after its single run.
    virtual void RegisterEvent(AdAction onCompleted, AdAction onFailed) = 0;
    virtual void RegisterEventVideo(AdAction onCompleted, AdAction onFailed) = 0;

    virtual void ShowRewardVideo() = 0;
    virtual void ShowIntertitalsVideo() = 0;
    virtual void RefreshVideo() = 0;
    virtual void RefreshRewardVideo() = 0;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowMRecAds() = 0;
    virtual void HideMRecAds() = 0;
};

}  // namespace mm
