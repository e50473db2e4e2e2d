/*
 * Loads, shows and settles advertisements from two sources, the mediation network and a second
 * network. Awake attaches the listeners and starts mediation, while the second network follows the
 * consent step. Source events hop to the main thread and update the flags that guard requests and
 * banners. A caller registers a callback pair and then asks for a show; running either outcome
 * clears the pair, so later events for the same show find nothing to run. The full-screen formats
 * share isShowingAd, which keeps one from starting over another.
 */
#include "src/ads/AdsController.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/Url.h"
#include "engine/services/AdServices.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/ads/FireEventManager.h"
#include "src/ads/RateGameScript.h"
#include "src/data/PlayerData.h"
#include "src/shell/Helper.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ctime>

namespace mm {

namespace {

// Runs `action` (when set) after clearing the whole pair: one show has one outcome.
void RunOutcome(AdAction& action, AdAction& other) {
    // The callback is moved out and both slots are emptied before it runs, so it can register a
    // new pair and ask for another show without that pair being wiped afterwards. An outcome
    // reported twice finds an empty slot the second time and runs nothing.
    AdAction run = std::move(action);
    action = nullptr;
    other = nullptr;
    if (run) run();
}

}  // namespace

// ---- Events ----

// A binding may answer on a thread of its own: every event is taken onto the main thread,
// where it reaches the controller if it still exists.
void AdsController::SourceEvents::Deliver(std::function<void(AdsController&)> event) {
    // The event holds a Ref instead of a plain reference because it may run after the controller
    // is destroyed; Get then gives null and the event is dropped.
    MainThreadQueue::Run([owner = Ref<AdsController>(&_Owner), event = std::move(event)] {
        if (AdsController* controller = owner.Get()) event(*controller);
    });
}

void AdsController::SourceEvents::OnAdLoaded(AdFormat format, const AdResponseInfo& response) {
    // The response is captured by value, as the event may run after the source's own object is
    // gone. The same holds for the error texts below.
    Deliver([format, response, isMediation = _IsMediation](AdsController& owner) {
        isMediation ? owner.OnMediationLoaded(format) : owner.OnNetworkLoaded(format, response);
    });
}

void AdsController::SourceEvents::OnAdLoadFailed(AdFormat format, const std::string& error) {
    Deliver([format, error, isMediation = _IsMediation](AdsController& owner) {
        isMediation ? owner.OnMediationLoadFailed(format, error) : owner.OnNetworkLoadFailed(format, error);
    });
}

void AdsController::SourceEvents::OnAdDisplayFailed(AdFormat format, const std::string& error) {
    Deliver([format, error, isMediation = _IsMediation](AdsController& owner) {
        // The second network's handler tells failure from closing by the pointer: an error text
        // here, null in OnAdHidden. The pointer leads into this event's own copy, so the handler
        // must not keep it.
        isMediation ? owner.OnMediationShowEnded(format, true) : owner.OnNetworkShowEnded(format, &error);
    });
}

void AdsController::SourceEvents::OnAdHidden(AdFormat format) {
    Deliver([format, isMediation = _IsMediation](AdsController& owner) {
        isMediation ? owner.OnMediationShowEnded(format, false) : owner.OnNetworkShowEnded(format, nullptr);
    });
}

void AdsController::SourceEvents::OnAdRewarded(AdFormat) {
    Deliver([isMediation = _IsMediation](AdsController& owner) {
        isMediation ? owner.OnMediationRewarded() : owner.OnNetworkRewarded();
    });
}

// Wraps a member step as a callback that a service may call from a thread of its own. The
// controller is looked up only on the main thread, just before the step runs, so a late answer to
// a destroyed controller does nothing.
std::function<void()> AdsController::OnMainThread(void (AdsController::*step)()) {
    return [self = Ref<AdsController>(this), step] {
        MainThreadQueue::Run([self, step] {
            if (AdsController* controller = self.Get()) (controller->*step)();
        });
    };
}

// ---- Start-up ----

void AdsController::Awake() {
    AdsManager::Awake();
    // A copy that is not the instance stops here, before it could take the hooks and listeners
    // away from the live controller.
    if (!IsInstance()) return;
    // These hooks capture a plain this, so they must not outlive the controller; OnDestroy clears
    // them.
    FireEventManager::IsVideoCountMeet = [this](int param) { return isVideoCountMeet(param); };
    RateGameScript::RateMyGame = [this] { RateMyGame(); };
    // The listeners are attached before either network starts, so that no early event is missed.
    AdServices::Mediation().SetListener(&_MediationEvents);
    AdServices::Network().SetListener(&_NetworkEvents);

    // The mediation network starts before and independently of consent.
    AdServices::Mediation().Initialise(MaxSdkKey, OnMainThread(&AdsController::OnMaxInitialised));
    _totalAdsCount = PlayerPrefs::GetInt(TotalAdsCountKey, 0);
    LoadInstallTime();
    Ref<AdsController> self(this);
    AdServices::Consent().RequestInfoUpdate(false, [self](const std::string& error) {
        MainThreadQueue::Run([self, error] {
            if (AdsController* controller = self.Get()) controller->OnConsentUpdated(error);
        });
    });
    // These requests do not wait for the consent answer; OnNetworkStarted asks again once the
    // second network is up. RefreshBanner does nothing until the banner view exists.
    RefreshVideo();
    RefreshRewardVideo();
    RefreshBanner();
}

// Keeps the stored install time when it can be read. A missing or unreadable one is replaced by
// the present moment and written back, so the time since installation then counts from this start.
void AdsController::LoadInstallTime() {
    const std::string stored = PlayerPrefs::GetString(InstallTimeKey, "");
    if (!stored.empty() && Helper::TryParseTime(stored, installDateTime)) return;
    if (!stored.empty()) Log::Error("[Ad Manager] Bad install time \"{}\", counted from now", stored);
    installDateTime = LocalNow();
    PlayerPrefs::SetString(InstallTimeKey, Helper::UtcNowToString(installDateTime));
}

void AdsController::OnConsentUpdated(const std::string& error) {
    if (!error.empty()) {
        Log::Error("[Ad Manager] Consent update failed: {}", error);
        StartNetwork();
        return;
    }
    Ref<AdsController> self(this);
    // After the form, the second network starts only when the form ended without an error and
    // CanRequestAds agrees. Otherwise this path leaves it unstarted, and mediation carries on
    // alone.
    AdServices::Consent().LoadAndShowFormIfRequired([self](const std::string& formError) {
        MainThreadQueue::Run([self, formError] {
            AdsController* controller = self.Get();
            if (!controller) return;
            if (!formError.empty())
                Log::Error("[Ad Manager] Consent form failed: {}", formError);
            else if (AdServices::Consent().CanRequestAds())
                controller->StartNetwork();
        });
    });
}

void AdsController::StartNetwork() {
    AdServices::Network().Initialise("", OnMainThread(&AdsController::OnNetworkInitialised));
}

// An intermediate step: the banner view and the requests wait for OnNetworkStarted, which is
// called back from here.
void AdsController::OnNetworkInitialised() {
    AdServices::Network().Initialise("", OnMainThread(&AdsController::OnNetworkStarted));
    Log::Info("[Ad Manager] Init Event Completed!");
}

void AdsController::OnNetworkStarted() {
    // The adaptive banner spans the screen's width at its bottom.
    AdServices::Network().CreateView(AdFormat::Banner, _BannerId, {AdViewPlacement::Position::BottomCentre});
    // Must be set before RefreshBanner below, which returns at once while it is false; showing and
    // hiding this banner depend on it too.
    _IsBannerViewCreated = true;
    RequestVideo();
    RequestRewardVideo();
    // A view that nobody loads would never fill: its first request follows its creation.
    RefreshBanner();
}

void AdsController::OnMaxInitialised() {
    LoadMaxRewarded();
    LoadMaxInterstitial();
    // Each view is created before its load is asked for. Loading does not put it on screen:
    // OnMediationLoaded decides what happens to it.
    AdServices::Mediation().CreateView(AdFormat::Banner, maxBannerID,
                                       {AdViewPlacement::Position::BottomCentre, kMaxBannerBackground});
    AdServices::Mediation().Load(AdFormat::Banner, maxBannerID);
    AdServices::Mediation().CreateView(AdFormat::MRec, maxNativeID,
                                       {AdViewPlacement::Position::BottomCentre});
    AdServices::Mediation().Load(AdFormat::MRec, maxNativeID);
    // An app-open advertisement that is not ready yet is only requested by this call; it can then
    // show at a later resume.
    ShowAdIfReady();
}

void AdsController::OnDestroy() {
    // Only the instance unhooks, so destroying a spare copy leaves the live controller connected.
    // The question is asked before the base class's OnDestroy, which therefore cannot change the
    // answer.
    if (IsInstance()) {
        AdServices::Mediation().SetListener(nullptr);
        AdServices::Network().SetListener(nullptr);
        FireEventManager::IsVideoCountMeet = nullptr;
        RateGameScript::RateMyGame = nullptr;
    }
    AdsManager::OnDestroy();
    Log::Info("AdsManager OnDestroy Completed!");
}

// ---- Readiness and callbacks ----

bool AdsController::IsRewardVideoReady() {
    // One ready source is enough, because ShowRewardVideo tries both in turn.
    return AdServices::Mediation().IsReady(AdFormat::Rewarded, maxRewardID) ||
           AdServices::Network().IsReady(AdFormat::Rewarded, _RewardVideoId);
}

bool AdsController::IsInterstitialAdReady() {
    return AdServices::Mediation().IsReady(AdFormat::Interstitial, maxInterstitalID) ||
           AdServices::Network().IsReady(AdFormat::Interstitial, _VideoInterstitialId);
}

void AdsController::RegisterEvent(AdAction onCompleted, AdAction onFailed) {
    // Replaces whatever pair was waiting; the replaced callbacks are dropped without being run.
    OnCompletedRewardVideo = std::move(onCompleted);
    OnFailedRewardVideo = std::move(onFailed);
}

void AdsController::RegisterEventVideo(AdAction onCompleted, AdAction onFailed) {
    OnCompletedVideo = std::move(onCompleted);
    OnFailedVideo = std::move(onFailed);
}

void AdsController::DoCompletedRewardVideo() {
    RunOutcome(OnCompletedRewardVideo, OnFailedRewardVideo);
    Log::Info("[Ad Manager] Reward Video Is Completed!");
}

void AdsController::DoFailedRewardVideo() {
    Log::Info("[Ad Manager] DoFailedRewardVideo!");
    RunOutcome(OnFailedRewardVideo, OnCompletedRewardVideo);
    Log::Info("[Ad Manager] Reward Video Is Failed!");
}

void AdsController::DoCompletedVideo() {
    Log::Info("[Ad Manager] DoCompletedVideo!");
    RunOutcome(OnCompletedVideo, OnFailedVideo);
}

void AdsController::DoFailedVideo() {
    Log::Info("[Ad Manager] DoFailedVideo!");
    RunOutcome(OnFailedVideo, OnCompletedVideo);
}

// ---- Shows ----

void AdsController::ShowRewardVideo() {
    // One full-screen advertisement at a time: a second one cannot be shown over it.
    if (isShowingAd) {
        DoFailedRewardVideo();
        return;
    }
    // The second network goes first and mediation is the fallback. isShowingAd is set before Show,
    // so an event raised during the call already finds it set.
    if (AdServices::Network().IsReady(AdFormat::Rewarded, _RewardVideoId)) {
        isShowingAd = true;
        AdServices::Network().Show(AdFormat::Rewarded, _RewardVideoId);
    } else if (AdServices::Mediation().IsReady(AdFormat::Rewarded, maxRewardID)) {
        isShowingAd = true;
        // Cleared for each show, or a reward earned in an earlier one would hide that this one was
        // closed without its reward.
        _IsMaxRewardEarned = false;
        AdServices::Mediation().Show(AdFormat::Rewarded, maxRewardID);
    } else {
        // Asks the second network for a new advertisement and then fails this request; the caller
        // is not kept waiting for the load. Mediation needs no request here, as it reloads after
        // each show and retries failed loads by itself.
        RefreshRewardVideo();
        DoFailedRewardVideo();
        return;
    }
    // Counts shows that were started, whatever their outcome; the refused and unready requests
    // above return before this.
    OnSaveAdsCount();
}

void AdsController::ShowIntertitalsVideo() {
    if (isShowingAd) {
        DoFailedVideo();
        return;
    }
    if (AdServices::Network().IsReady(AdFormat::Interstitial, _VideoInterstitialId)) {
        isShowingAd = true;
        AdServices::Network().Show(AdFormat::Interstitial, _VideoInterstitialId);
    } else if (AdServices::Mediation().IsReady(AdFormat::Interstitial, maxInterstitalID)) {
        isShowingAd = true;
        AdServices::Mediation().Show(AdFormat::Interstitial, maxInterstitalID);
    } else {
        RefreshVideo();
        DoFailedVideo();
        return;
    }
    OnSaveAdsCount();
}

void AdsController::ShowAdIfReady() {
    // With another full-screen advertisement up, the app-open one is not shown even when ready,
    // and the call goes to Load instead.
    if (AdServices::Mediation().IsReady(AdFormat::AppOpen, AppOpenAdUnitId) && !isShowingAd) {
        isShowingAd = true;
        AdServices::Mediation().Show(AdFormat::AppOpen, AppOpenAdUnitId);
    } else {
        AdServices::Mediation().Load(AdFormat::AppOpen, AppOpenAdUnitId);
    }
}

void AdsController::OnApplicationPause(bool paused) {
    if (paused || !IsInstance()) return;
    // These flags are set when an advertisement of the second network closes, and its outcome is
    // settled on resume. Clearing them before the routine starts makes one closing settle once.
    if (IsWatchedRewardAds) {
        IsWatchedRewardAds = false;
        StartRoutine(SettleRewardVideo());
    }
    if (IsWatchedVideoAds) {
        IsWatchedVideoAds = false;
        StartRoutine(SettleVideo());
    }
    // Both routines wait a frame first, so this runs before they report their outcomes.
    ShowAdIfReady();
}

// Settles a closed rewarded advertisement of the second network. Earned and then closed means both
// flags are set, and the callback has already run in OnNetworkRewarded; closed early leaves
// IsRewardValid false, and the failure callback runs here.
Routine AdsController::SettleRewardVideo() {
    co_await NextFrame{};
    IsRewardVideoAvailable = false;
    if (IsRewardClosed && IsRewardValid)
        DoCompletedRewardVideo();  // the reward was granted when earned: only the log remains
    else
        DoFailedRewardVideo();
    IsRewardClosed = false;
    IsRewardValid = false;
    // IsRewardVideoAvailable was cleared above, without which this refresh would return at once.
    // The request it makes also cancels the delayed one set when the advertisement closed.
    if (IsAutoReloadAgain) RefreshRewardVideo();
}

Routine AdsController::SettleVideo() {
    // The wait puts the caller's callback in the frame after the resume, outside
    // OnApplicationPause.
    co_await NextFrame{};
    DoCompletedVideo();
    IsVideoAdsAvailable = false;
    if (IsAutoReloadAgain) RefreshVideo();
}

// ---- Second network: requests and events ----

RoutineHandle AdsController::After(float seconds, void (AdsController::*step)()) {
    return Routines::Delay(
        seconds, [this, step] { (this->*step)(); }, {}, this, true);
}

void AdsController::RefreshVideo() {
    // RequestVideo discards the advertisement it replaces, so a refresh must leave one that is
    // already loaded alone. RefreshRewardVideo has the same guard for the same reason.
    if (IsVideoAdsAvailable) return;
    RequestVideo();
    Log::Info("[Ad Manager] RefreshVideo!");
}

void AdsController::RefreshRewardVideo() {
    if (IsRewardVideoAvailable) return;
    RequestRewardVideo();
    Log::Info("[Ad Manager] RefreshRewardVideo!");
}

void AdsController::RefreshBanner() {
    if (!_IsBannerViewCreated || IsBannerAvailable) return;
    AdServices::Network().Load(AdFormat::Banner, _BannerId);
    Log::Info("[Ad Manager] RefreshBanner!");
}

void AdsController::RequestVideo() {
    // A delayed request may still be pending when a refresh asks sooner. Stopping it keeps it from
    // firing later and discarding what this request loads.
    Routines::Stop(_VideoRequest);
    _VideoRequest = {};
    AdServices::Network().Discard(AdFormat::Interstitial);
    AdServices::Network().Load(AdFormat::Interstitial, _VideoInterstitialId);
}

void AdsController::RequestRewardVideo() {
    Routines::Stop(_RewardVideoRequest);
    _RewardVideoRequest = {};
    AdServices::Network().Discard(AdFormat::Rewarded);
    AdServices::Network().Load(AdFormat::Rewarded, _RewardVideoId);
}

void AdsController::OnNetworkLoaded(AdFormat format, const AdResponseInfo& response) {
    switch (format) {
        case AdFormat::Interstitial:
            Log::Info("Interstitial ad loaded with response : {}", response.ToString());
            IsVideoAdsAvailable = true;
            break;
        case AdFormat::Rewarded:
            Log::Info("Rewarded ad loaded with response : {}", response.ToString());
            IsRewardVideoAvailable = true;
            // A new advertisement starts with neither a closing nor a reward, so flags left by the
            // previous one cannot count for it.
            IsRewardClosed = false;
            IsRewardValid = false;
            break;
        case AdFormat::Banner:
            IsBannerAvailable = true;
            // The loaded view is hidden first; it returns at the end of the frame only if the
            // tutorial has passed the banner step.
            AdServices::Network().Hide(AdFormat::Banner, _BannerId);
            if (PlayerData::IsTutorialCompleted(kBannerTutorialStep))
                StartRoutine(ShowBannerAtEndOfFrame());
            else
                HideBanner();
            break;
        default:
            break;
    }
}

void AdsController::OnNetworkLoadFailed(AdFormat format, const std::string& error) {
    // A failed reload in the background is no answer to the caller of an advertisement on screen.
    switch (format) {
        case AdFormat::Interstitial:
            Log::Error("interstitial ad failed to load an ad with error : {}", error);
            if (!isShowingAd) DoFailedVideo();
            IsVideoAdsAvailable = false;
            // The second network retries after a fixed delay, unlike mediation's growing one, and
            // the kept handle lets an earlier request replace the retry.
            _VideoRequest = After(kNetworkRetrySeconds, &AdsController::RequestVideo);
            break;
        case AdFormat::Rewarded:
            Log::Error("Rewarded ad failed to load an ad with error : {}", error);
            IsRewardVideoAvailable = false;
            if (!isShowingAd) DoFailedRewardVideo();
            _RewardVideoRequest = After(kNetworkRetrySeconds, &AdsController::RequestRewardVideo);
            break;
        case AdFormat::Banner:
            // No retry is set for the banner; with the flag false, the next RefreshBanner call can
            // load it again.
            IsBannerAvailable = false;
            break;
        default:
            break;
    }
}

void AdsController::OnNetworkShowEnded(AdFormat format, const std::string* displayError) {
    switch (format) {
        case AdFormat::Interstitial:
            // Cleared before any callback runs, so a callback that asks for another show is not
            // refused because of the one that just ended.
            isShowingAd = false;
            _VideoRequest = After(kReloadAfterShowSeconds, &AdsController::RequestVideo);
            if (displayError) {
                Log::Error("Interstitial ad failed to open full screen content with error : {}",
                           *displayError);
                DoFailedVideo();
            } else {
                Log::Info("Interstitial Ad full screen content closed.");
                // A normal closing does not answer the caller here: OnApplicationPause sees this
                // flag on resume and SettleVideo reports completion. A display failure is reported
                // at once.
                IsWatchedVideoAds = true;
            }
            break;
        case AdFormat::Rewarded:
            isShowingAd = false;
            _RewardVideoRequest = After(kReloadAfterShowSeconds, &AdsController::RequestRewardVideo);
            if (displayError) {
                Log::Error("Rewarded ad failed to open full screen content with error : {}", *displayError);
                DoFailedRewardVideo();
            } else {
                Log::Info("Rewarded Ad full screen content closed.");
                // Marks only the closing; whether the reward was earned is in IsRewardValid, and
                // SettleRewardVideo needs both to call it completed.
                IsRewardClosed = true;
                IsWatchedRewardAds = true;
            }
            break;
        case AdFormat::Banner:
            // The banner's full-screen content closed.
            IsBannerAvailable = false;
            // The availability flag is already false at this point, which RefreshBanner requires
            // before it loads again.
            if (IsAutoReloadAgain) RefreshBanner();
            break;
        default:
            break;
    }
}

void AdsController::OnNetworkRewarded() {
    // The reward is granted as soon as it is earned, while the advertisement may still be open.
    // The flag stays set so that the later closing is not settled as a failure.
    IsRewardValid = true;
    DoCompletedRewardVideo();
}

// ---- Mediation network: loads and events ----

float AdsController::MaxRetryDelay(int attempts) {
    // Doubles the wait with each failure in a row: 2 seconds after the first, 4 after the second,
    // 8 after the third, until the exponent reaches kMaxRetryExponent.
    return std::pow(2.0f, static_cast<float>(std::min(kMaxRetryExponent, attempts)));
}

void AdsController::LoadMaxRewarded() {
    AdServices::Mediation().Load(AdFormat::Rewarded, maxRewardID);
}

void AdsController::LoadMaxInterstitial() {
    AdServices::Mediation().Load(AdFormat::Interstitial, maxInterstitalID);
}

void AdsController::OnMediationLoaded(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            // A successful load ends the run of failures, so the next failure waits 2 seconds
            // again.
            retryMaxInterAttempt = 0;
            break;
        case AdFormat::Rewarded:
            retryMaxRewardAttempt = 0;
            break;
        case AdFormat::Banner:
            // The flag comes first because HideMaxBanner does nothing while it is false. The
            // banner then stays hidden until ShowBanner chooses it.
            isMaxBannerLoaded = true;
            HideMaxBanner();
            break;
        case AdFormat::MRec:
            isMRecAdLoaded = true;
            HideMRecAds();
            break;
        case AdFormat::AppOpen:
            break;
    }
}

void AdsController::OnMediationLoadFailed(AdFormat format, const std::string& error) {
    switch (format) {
        case AdFormat::Interstitial:
            // Counted before the delay is worked out, so the first failure gives an exponent of 1
            // rather than 0.
            ++retryMaxInterAttempt;
            After(MaxRetryDelay(retryMaxInterAttempt), &AdsController::LoadMaxInterstitial);
            Log::Error("OnInterstitialFailedEvent {}", error);
            break;
        case AdFormat::Rewarded:
            ++retryMaxRewardAttempt;
            After(MaxRetryDelay(retryMaxRewardAttempt), &AdsController::LoadMaxRewarded);
            break;
        case AdFormat::MRec:
            Log::Error("OnMRecAdLoadFailedEvent {}", maxNativeID);
            break;
        // An app-open load that fails gets no timed retry; the next ShowAdIfReady asks for it
        // again.
        default:
            break;
    }
}

void AdsController::OnMediationShowEnded(AdFormat format, bool isDisplayFailed) {
    // The waiting caller hears how its show ended: closed interstitials complete, a rewarded
    // advertisement closed (or not shown) without its reward fails.
    switch (format) {
        case AdFormat::Interstitial:
            LoadMaxInterstitial();
            isShowingAd = false;
            // Mediation outcomes are reported straight from the event, without the wait for a
            // resume that the second network's closings go through.
            isDisplayFailed ? DoFailedVideo() : DoCompletedVideo();
            break;
        case AdFormat::Rewarded:
            LoadMaxRewarded();
            isShowingAd = false;
            // With the reward earned, OnMediationRewarded has already run the completion callback
            // and emptied the pair, so there is nothing left to report.
            if (!_IsMaxRewardEarned) DoFailedRewardVideo();
            break;
        case AdFormat::AppOpen:
            isShowingAd = false;
            AdServices::Mediation().Load(AdFormat::AppOpen, AppOpenAdUnitId);
            break;
        default:
            break;
    }
}

void AdsController::OnMediationRewarded() {
    _IsMaxRewardEarned = true;
    DoCompletedRewardVideo();
}

// ---- Banner and medium rectangle ----

Routine AdsController::ShowBannerAtEndOfFrame() {
    // Lets the frame that hid the freshly loaded view finish before ShowBanner picks which
    // network's banner to show.
    co_await EndOfFrame{};
    ShowBanner();
}

void AdsController::ShowBanner() {
    // Mediation's banner wins once loaded, and the other is hidden because both sit at the bottom
    // centre. With neither available the call does nothing.
    if (isMaxBannerLoaded) {
        AdServices::Mediation().Show(AdFormat::Banner, maxBannerID);
        if (_IsBannerViewCreated) AdServices::Network().Hide(AdFormat::Banner, _BannerId);
    } else if (_IsBannerViewCreated) {
        AdServices::Network().Show(AdFormat::Banner, _BannerId);
        HideMaxBanner();
    }
}

void AdsController::HideBanner() {
    HideMaxBanner();
    if (_IsBannerViewCreated) AdServices::Network().Hide(AdFormat::Banner, _BannerId);
}

void AdsController::ShowMaxBanner() {
    if (isMaxBannerLoaded) AdServices::Mediation().Show(AdFormat::Banner, maxBannerID);
}

void AdsController::HideMaxBanner() {
    if (isMaxBannerLoaded) AdServices::Mediation().Hide(AdFormat::Banner, maxBannerID);
}

void AdsController::ShowMRecAds() {
    // The medium rectangle takes the banners' place at the bottom centre, so they are hidden
    // first. Below kMRecMinLevel, or before it has loaded, the banner is shown instead.
    if (isMRecAdLoaded && PlayerData::Level >= kMRecMinLevel) {
        HideBanner();
        AdServices::Mediation().Show(AdFormat::MRec, maxNativeID);
    } else {
        ShowBanner();
    }
}

void AdsController::HideMRecAds() {
    if (isMRecAdLoaded) AdServices::Mediation().Hide(AdFormat::MRec, maxNativeID);
    // Brings back the banner that ShowMRecAds hid.
    ShowBanner();
}

// ---- Counting, install time, rating ----

void AdsController::OnSaveAdsCount() {
    ++_totalAdsCount;
    PlayerPrefs::SetInt(TotalAdsCountKey, _totalAdsCount);
    // Saved right after each show, so the count does not depend on a later save.
    PlayerPrefs::Save();
}

DateTime AdsController::LocalNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(Clock::UtcNow());
    std::tm local{};
    localtime_r(&now, &local);
    DateTime moment;
    // tm_year counts from 1900 and tm_mon from 0, so 100 and 0 become year 2000, month 1.
    DateTime::TryMake(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                      local.tm_sec, DateTimeKind::Unspecified, moment);
    return moment;
}

double AdsController::GetInstallTimeSeconds() const {
    // Follows the device's clock, so the result is negative when that clock stands before the
    // install time.
    return std::chrono::duration<double>(LocalNow() - installDateTime).count();
}

bool AdsController::isVideoCountMeet(int param) const {
    // Both conditions must hold: a param of 2 needs twice AD_COUNT_LIMIT shows, and a param of 0
    // leaves only the time since installation to decide.
    return _totalAdsCount >= param * AD_COUNT_LIMIT && GetInstallTimeSeconds() > kEngagedSeconds;
}

void AdsController::RateMyGame() {
    // Records that the store page was asked for, not that a rating was given. AdPolicy reads this
    // value and stops choosing the rating prompt once it is not 0.
    PlayerPrefs::SetInt(RateMyGameKey, 1);
    Url::Open(fmt::format("https://play.google.com/store/apps/details?id={}", PackageIdentifier));
}

}  // namespace mm
