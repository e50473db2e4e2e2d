#pragma once
// AdsController: the AdsManager that talks to the ad services of AdServices — the consent step,
// the mediation network (interstitial, rewarded, banner, medium rectangle, app-open) and the
// second network (interstitial, rewarded, banner), which is preferred when it has an
// advertisement loaded. It reports each show's outcome to the one waiting caller, reloads after
// every show, retries failed loads, counts the full-screen advertisements shown since
// installation, shows an app-open advertisement when the game comes back to the foreground and
// sends the player to the store page to rate the game.
//
// One per process: the start scene creates it persistent; copies that later scenes bring give
// way (Singleton). All delays run on unscaled time and stop with the component.

#include "engine/core/Routine.h"
#include "engine/services/AdNetwork.h"
#include "src/ads/AdsManager.h"
#include "src/shell/DateTime.h"

#include <string>

namespace mm {

class AdsController : public AdsManager {
public:
    // Preference keys owned here.
    static constexpr const char* TotalAdsCountKey = "sum_count_";
    static constexpr const char* InstallTimeKey = "inst_time";
    // The step of the engagement gate (isVideoCountMeet).
    static constexpr int AD_COUNT_LIMIT = 5;
    // Seconds since installation the gate asks for, beyond the advertisements seen.
    static constexpr double kEngagedSeconds = 1800;
    // The second network: a failed load is retried after kNetworkRetrySeconds; a closed or
    // failed show is followed by a new request after kReloadAfterShowSeconds.
    static constexpr float kNetworkRetrySeconds = 60;
    static constexpr float kReloadAfterShowSeconds = 3;
    // The mediation network retries after 2^min(kMaxRetryExponent, attempts) seconds.
    static constexpr int kMaxRetryExponent = 6;
    static constexpr int kBannerTutorialStep = 5;  // HowToTouchItemBack
    static constexpr int kMRecMinLevel = 4;
    // The mediation banner's view is opaque black around the advertisement.
    static constexpr glm::vec4 kMaxBannerBackground{0, 0, 0, 1};

    // Settings.
    static constexpr const char* MaxSdkKey =
        "Qm7vRb2Xk9LpWz4Ns8Ty1Hc6Ud3Ge5Fa0Jr7Vi2Ol9Pq4Mx8Kw1Zb6Nc3Yh5Sd0Te7Ug2Wf9Xa4Lb8Rc1Ve6Dn";
    static constexpr const char* PackageIdentifier = "com.mergemotors.game";
    std::string _BannerId = "network-banner";
    std::string _VideoInterstitialId = "network-interstitial";
    std::string _RewardVideoId = "network-rewarded";
    std::string maxRewardID = "house-rewarded";
    std::string maxInterstitalID = "house-interstitial";
    std::string maxBannerID = "house-banner";
    std::string maxNativeID = "house-mrec";
    std::string AppOpenAdUnitId = "house-app-open";
    // Request the second network's advertisements again after a settled show: offers keep working.
    bool IsAutoReloadAgain = true;

    // State (read by tests and the engagement gate).
    bool IsVideoAdsAvailable = false;
    bool IsRewardVideoAvailable = false;
    bool IsBannerAvailable = false;
    bool IsRewardClosed = false;
    bool IsRewardValid = false;
    bool IsWatchedRewardAds = false;
    bool IsWatchedVideoAds = false;
    bool isMaxBannerLoaded = false;
    bool isMRecAdLoaded = false;
    int retryMaxRewardAttempt = 0;
    int retryMaxInterAttempt = 0;
    DateTime installDateTime;  // local time
    bool isShowingAd = false;
    static inline int _totalAdsCount = 0;

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

    bool IsRewardVideoReady() override;
    bool IsInterstitialAdReady() override;
    void RegisterEvent(AdAction onCompleted, AdAction onFailed) override;
    void RegisterEventVideo(AdAction onCompleted, AdAction onFailed) override;
    void ShowRewardVideo() override;
    void ShowIntertitalsVideo() override;
    void RefreshVideo() override;
    void RefreshRewardVideo() override;
    void RefreshBanner();

    void ShowBanner() override;
    void HideBanner() override;
    void ShowMaxBanner();
    void HideMaxBanner();
    void ShowMRecAds() override;
    void HideMRecAds() override;
    bool isMRecAdsLoaded() const { return isMRecAdLoaded; }

    void OnSaveAdsCount();
    double GetInstallTimeSeconds() const;
    // Seen at least param x AD_COUNT_LIMIT full-screen advertisements and installed more than
    // kEngagedSeconds ago.
    bool isVideoCountMeet(int param) const;
    void ShowAdIfReady();
    void DoCompletedRewardVideo();
    // Marks the game rated and opens its store page.
    void RateMyGame();

    // The mediation retry delay after `attempts` failed loads in a row.
    static float MaxRetryDelay(int attempts);
    // The local clock (moved with the game's clock offset).
    static DateTime LocalNow();

private:
    // Forwards one network's events to the controller.
    class SourceEvents : public AdNetworkListener {
    public:
        SourceEvents(AdsController& owner, bool isMediation) : _Owner(owner), _IsMediation(isMediation) {}
        void OnAdLoaded(AdFormat format, const AdResponseInfo& response) override;
        void OnAdLoadFailed(AdFormat format, const std::string& error) override;
        void OnAdDisplayFailed(AdFormat format, const std::string& error) override;
        void OnAdHidden(AdFormat format) override;
        void OnAdRewarded(AdFormat format) override;

    private:
        void Deliver(std::function<void(AdsController&)> event);

        AdsController& _Owner;
        bool _IsMediation;
    };

    // A callback for a service that runs `step` on the main thread, if the controller still exists.
    std::function<void()> OnMainThread(void (AdsController::*step)());
    void LoadInstallTime();
    void OnConsentUpdated(const std::string& error);
    void StartNetwork();
    void OnNetworkInitialised();
    void OnNetworkStarted();
    void OnMaxInitialised();
    void LoadMaxRewarded();
    void LoadMaxInterstitial();
    void RequestVideo();
    void RequestRewardVideo();
    void DoFailedRewardVideo();
    void DoCompletedVideo();
    void DoFailedVideo();
    Routine SettleRewardVideo();
    Routine SettleVideo();
    Routine ShowBannerAtEndOfFrame();
    RoutineHandle After(float seconds, void (AdsController::*step)());

    void OnMediationLoaded(AdFormat format);
    void OnMediationLoadFailed(AdFormat format, const std::string& error);
    void OnMediationShowEnded(AdFormat format, bool isDisplayFailed);
    void OnMediationRewarded();
    void OnNetworkLoaded(AdFormat format, const AdResponseInfo& response);
    void OnNetworkLoadFailed(AdFormat format, const std::string& error);
    void OnNetworkShowEnded(AdFormat format, const std::string* displayError);
    void OnNetworkRewarded();

    SourceEvents _MediationEvents{*this, true};
    SourceEvents _NetworkEvents{*this, false};
    AdAction OnCompletedRewardVideo, OnFailedRewardVideo;
    AdAction OnCompletedVideo, OnFailedVideo;
    bool _IsBannerViewCreated = false;
    bool _IsMaxRewardEarned = false;
    // One pending request per second-network format: a new request replaces a scheduled one.
    RoutineHandle _VideoRequest;
    RoutineHandle _RewardVideoRequest;
};

}  // namespace mm
