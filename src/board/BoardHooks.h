#pragma once
// BoardHooks: the board's calls into managers that build on the board themselves (HUD, feature
// popups, tutorial, missions, ads, attribution, equipment, speed-up, offline earnings), so the
// board cannot link them. Each entry is filled by that module or by the scene holding both; an
// empty entry is skipped, exactly as when that manager does not exist.
#include "src/data/EquipmentEnums.h"

#include <glm/vec3.hpp>

#include <functional>

namespace mm {

struct BoardHooks {
    // Tutorial: the player tapped; the step "how to play" was done; start that step.
    std::function<void()> PostTapAnyWhere;
    std::function<void()> PostCompletedTutorialHowToPlayGame;
    std::function<void()> StartTutorialHowToPlayGame;
    // Missions: "tap on item" and "reach level", both without a value.
    std::function<void()> PostMissionTapOnItem;
    std::function<void()> PostMissionReachLevel;
    // Ads.
    std::function<void()> ShowBanner;
    std::function<void()> ShowIntertitalsVideo;
    std::function<bool()> IsRewardVideoAvailable;
    std::function<void(std::function<void()> onRewarded)> ExecuteRewardAds;
    std::function<void()> RefreshRewardVideo;
    // Attribution milestones.
    std::function<void(int level)> AnalyticsLevelUp;
    std::function<void(int level)> LogCarLevel;
    // Super-merge popup: open for a car level; close.
    std::function<void(int level)> SuperMergeItemLevel;
    std::function<void()> SuperMergeDisableHud;
    // New-car popup: show the level and open.
    std::function<void(int level)> UnlockItemLevel;
    // Merge-reward popup: open with an amount; grant an amount; close.
    std::function<void(double value, int unit)> MergeReward;
    std::function<void(double value, int unit)> UpdateValueReward;
    std::function<void()> MergeRewardDisableHud;
    // HUD.
    std::function<void()> UpdateTextLevel;
    std::function<void()> UpdateTextExp;
    std::function<void()> UpdateTextProfitPerSec;
    std::function<void(bool isAnimated)> UpdateTextCoins;
    std::function<glm::vec3()> GetPositionHubExp;
    std::function<glm::vec3()> GetPositionHubCoins;
    std::function<void()> RestartCoinAnimation;
    // Equipment: the ability's bonus as a fraction (0.1 = 10 %).
    std::function<float(EquipmentEnums::AbilityId)> GetPercents;
    // Speed-up boost running now.
    std::function<bool()> IsEnableSpeedUp;
    // Offline earnings: the earnings per second at start.
    std::function<void(double value, int unit)> EnableOfflineProfit;

    // The hooks of the running game.
    static BoardHooks& Shared();
    static void Reset() { Shared() = {}; }

    // Calls `hook` when it is set.
    template <class F, class... Args>
    static void Call(const F& hook, Args&&... args) {
        if (hook) hook(std::forward<Args>(args)...);
    }
};

}  // namespace mm
