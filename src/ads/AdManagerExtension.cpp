/*
 * Passes advertisement requests on to the AdsManager singleton and gives each call a defined
 * result when there is none. Both kinds of show go through Execute, which registers the callback
 * pair before it starts the show, since the show may answer at once. The checks, refreshes and the
 * banner look the manager up themselves.
 */
#include "src/ads/AdManagerExtension.h"

#include "src/shell/LogGame.h"

namespace mm {

namespace {

// Rewarded and interstitial shows differ only in which callback pair and show they use.
void Execute(void (AdsManager::*registerEvent)(AdAction, AdAction), void (AdsManager::*show)(),
             AdAction onCompleted, AdAction onFailed) {
    AdsManager* manager = AdsManager::InstanceAwake();
    if (!manager) {
        // The failure callback runs before this call returns, so a caller must be ready for its
        // answer immediately.
        if (onFailed) onFailed();
        LogGame::Error(AdsManager::kNullMessage);
        return;
    }
    (manager->*registerEvent)(std::move(onCompleted), std::move(onFailed));
    (manager->*show)();
}

}  // namespace

bool AdManagerExtension::IsRewardVideoAvailable(const Component*) {
    AdsManager* manager = AdsManager::InstanceOrLog();
    return manager && manager->IsRewardVideoReady();
}

void AdManagerExtension::ExecuteRewardAds(const Component*, AdAction onCompleted, AdAction onFailed) {
    // Rewarded and interstitial pairs are registered separately, so this request leaves the
    // callbacks of a waiting interstitial alone.
    Execute(&AdsManager::RegisterEvent, &AdsManager::ShowRewardVideo, std::move(onCompleted),
            std::move(onFailed));
}

bool AdManagerExtension::IsVideoAvailable(const Component*) {
    AdsManager* manager = AdsManager::InstanceOrLog();
    return manager && manager->IsInterstitialAdReady();
}

void AdManagerExtension::ExecuteVideoAds(const Component*, AdAction onCompleted, AdAction onFailed) {
    Execute(&AdsManager::RegisterEventVideo, &AdsManager::ShowIntertitalsVideo, std::move(onCompleted),
            std::move(onFailed));
}

void AdManagerExtension::RefreshRewardVideo(const Component*) {
    if (AdsManager* manager = AdsManager::InstanceOrLog()) manager->RefreshRewardVideo();
}

void AdManagerExtension::RefreshVideo(const Component*) {
    if (AdsManager* manager = AdsManager::InstanceOrLog()) manager->RefreshVideo();
}

void AdManagerExtension::ExecuteBanner(const Component*) {
    if (AdsManager* manager = AdsManager::InstanceOrLog()) manager->ShowBanner();
}

}  // namespace mm
