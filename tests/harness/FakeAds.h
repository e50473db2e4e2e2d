#pragma once
// An ad controller for feature tests: rewarded adverts and interstitials are ready or not as a
// test sets them, and a shown advert finishes at once, so a reward lands inside the tap. As with
// a real network, a rewarded advert shown while none is ready reports the failure.

#include "src/ads/AdsManager.h"

namespace mm {

class FakeAds : public AdsManager {
public:
    bool isRewardReady = true;
    bool isInterstitialReady = true;
    bool isClosedEarly = false;  // a shown rewarded advert reports the failure instead
    int rewardsShown = 0;
    int interstitials = 0;
    int rewardRefreshes = 0;
    int bannerShows = 0;
    int bannerHides = 0;

    bool IsRewardVideoReady() override { return isRewardReady; }
    bool IsInterstitialAdReady() override { return isInterstitialReady; }
    void RegisterEvent(AdAction onCompleted, AdAction onFailed) override {
        _OnRewarded = std::move(onCompleted);
        _OnRewardFailed = std::move(onFailed);
    }
    void RegisterEventVideo(AdAction onCompleted, AdAction) override {
        _OnVideoCompleted = std::move(onCompleted);
    }
    void ShowRewardVideo() override {
        ++rewardsShown;
        AdAction done = std::move(isClosedEarly || !isRewardReady ? _OnRewardFailed : _OnRewarded);
        _OnRewarded = _OnRewardFailed = nullptr;
        if (done) done();
    }
    void ShowIntertitalsVideo() override {
        ++interstitials;
        if (AdAction done = std::move(_OnVideoCompleted)) done();
    }
    void RefreshVideo() override {}
    void RefreshRewardVideo() override { ++rewardRefreshes; }
    void ShowBanner() override { ++bannerShows; }
    void HideBanner() override { ++bannerHides; }
    void ShowMRecAds() override {}
    void HideMRecAds() override {}

private:
    AdAction _OnRewarded;
    AdAction _OnRewardFailed;
    AdAction _OnVideoCompleted;
};

}  // namespace mm
