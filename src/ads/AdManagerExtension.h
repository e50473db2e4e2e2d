#pragma once
// AdManagerExtension: how features ask for advertisements. Each call forwards to the AdsManager
// when there is one; without it the call logs "[Ad Manager] Ad Manager Is Null!", checks answer
// false and shows run their failure callback. A reward is granted only in `onCompleted`.
// `caller` only names the asking component (may be null).

#include "src/ads/AdsManager.h"

namespace mm {

class Component;

class AdManagerExtension {
public:
    static bool IsRewardVideoAvailable(const Component* caller);
    static void ExecuteRewardAds(const Component* caller, AdAction onCompleted, AdAction onFailed = nullptr);
    static bool IsVideoAvailable(const Component* caller);
    static void ExecuteVideoAds(const Component* caller, AdAction onCompleted, AdAction onFailed = nullptr);
    static void RefreshRewardVideo(const Component* caller);
    static void RefreshVideo(const Component* caller);
    static void ExecuteBanner(const Component* caller);
};

}  // namespace mm
