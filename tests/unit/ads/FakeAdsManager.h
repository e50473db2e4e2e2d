#pragma once
// A controller stand-in: readiness is set by the test, calls are recorded, and the waiting
// callbacks run when the test says the advertisement finished.

#include "src/ads/AdsManager.h"

#include <string>
#include <vector>

namespace mm {

class FakeAdsManager : public AdsManager {
public:
    bool IsRewardReady = false;
    bool IsInterstitialReady = false;
    std::vector<std::string> Calls;

    bool IsRewardVideoReady() override { return IsRewardReady; }
    bool IsInterstitialAdReady() override { return IsInterstitialReady; }
    void RegisterEvent(AdAction onCompleted, AdAction onFailed) override {
        Calls.push_back("RegisterEvent");
        _Reward = {std::move(onCompleted), std::move(onFailed)};
    }
    void RegisterEventVideo(AdAction onCompleted, AdAction onFailed) override {
        Calls.push_back("RegisterEventVideo");
        _Video = {std::move(onCompleted), std::move(onFailed)};
    }
    void ShowRewardVideo() override { Calls.push_back("ShowRewardVideo"); }
    void ShowIntertitalsVideo() override { Calls.push_back("ShowIntertitalsVideo"); }
    void RefreshVideo() override { Calls.push_back("RefreshVideo"); }
    void RefreshRewardVideo() override { Calls.push_back("RefreshRewardVideo"); }
    void ShowBanner() override { Calls.push_back("ShowBanner"); }
    void HideBanner() override { Calls.push_back("HideBanner"); }
    void ShowMRecAds() override { Calls.push_back("ShowMRecAds"); }
    void HideMRecAds() override { Calls.push_back("HideMRecAds"); }

    // The advertisement ends: its completion (or failure) runs once and is cleared.
    void FinishReward(bool rewarded) { Finish(_Reward, rewarded); }
    void FinishVideo(bool completed) { Finish(_Video, completed); }

private:
    struct Pair {
        AdAction completed, failed;
    };
    static void Finish(Pair& pair, bool completed) {
        AdAction action = std::move(completed ? pair.completed : pair.failed);
        pair = {};
        if (action) action();
    }
    Pair _Reward, _Video;
};

}  // namespace mm
