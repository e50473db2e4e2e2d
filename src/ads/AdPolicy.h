#pragma once
// AdPolicy: the game-wide rules around the ad facade — what a rewarded offer does when no
// advertisement is ready, when a popup's closing offers a rest tip (a message whose closing
// shows an interstitial), the shop's interstitial pacing and the message popup's medium
// rectangle. Draws are whole numbers 0..99 from mm::Random, fresh for every check.
//
// Messages go through a sink the message popup installs; until then they are logged and
// dropped, and their actions never run.

#include "src/ads/AdsManager.h"

#include <string>
#include <string_view>

namespace mm {

class Component;

class AdPolicy {
public:
    // Text keys of the rest tips (the texts are in the language files).
    static constexpr std::string_view TextRestTip = "Text_description_rest_tip";
    static constexpr std::string_view TextRestTipRating = "Text_description_rest_tip_rating";
    static constexpr std::string_view TextRestTipLevelUp = "Text_description_rest_tip_level_up";

    using MessageSink = void (*)(const Component* caller, const std::string& text, AdAction action);
    // Null removes the sink.
    static void SetMessageSink(MessageSink sink) { _MessageSink = sink; }
    static void ShowMessage(const Component* caller, const std::string& text, AdAction action = nullptr);

    // The message with the localised "no more ads" text and no action.
    static void AlertNoAdsAvailable(const Component* caller);

    // Uniform over 0..99.
    static int Draw();

    // What a rewarded offer does when no advertisement is ready.
    enum class NoAdResponse {
        Nothing,             // bonus popup
        RefreshRewardVideo,  // shop, super merge, merge reward, wheel of luck
        AlertNoAds,          // paid diamond offers
    };
    // Runs the rewarded advertisement when one is ready (the reward comes only through
    // `onCompleted`); otherwise reacts as `whenNone` says. Returns whether one was started.
    static bool ExecuteRewardOffer(const Component* caller, NoAdResponse whenNone, AdAction onCompleted);

    // Moments that may offer a rest tip, each with a level floor and a draw threshold.
    enum class RestTipSite {
        SpeedUpClosed,
        SuperMergeClosed,
        DiamondsClosed,
        MissionsClosed,
        WheelLuckyClosed,
        LevelUp,
        RatingClosed,
        PathInvitationClosed,
    };
    static bool IsRestTipDue(RestTipSite site, int level, int draw);
    // Draws (when the site needs a draw) against PlayerData.Level and shows the tip when due.
    static bool OfferRestTip(const Component* caller, RestTipSite site);

    // The normal (not multiplied) merge reward was taken.
    static bool IsMergeRewardRestTipDue(int level, int lastLevelUnlocked, int draw);
    static bool OfferMergeRewardRestTip(const Component* caller);

    // A reward from the touch box was taken: the counter grows, and at 300 or more from level 7
    // on the rest tip shows and the counter restarts at 0. The caller stores the counter.
    static constexpr int TouchBoxRestTipCount = 300;
    static constexpr int TouchBoxRestTipLevel = 7;
    static bool OnTouchBoxRewardTaken(const Component* caller, int& tapRewardCount);

    // What follows the closing of the new-car popup for the car level stored under
    // "AmmountCar"; the rating prompt is the popup's to open.
    enum class UnlockFollowUp { Nothing, RestTip, RatingPrompt };
    static UnlockFollowUp DecideUnlockFollowUp(int ammountCar, int rateMyGame);
    // Reads "RateMyGame", shows the rest tip when due and returns the decision.
    static UnlockFollowUp OnUnlockClosed(const Component* caller, int ammountCar);

    // The shop's interstitial pacing on closing: the first GameConfig.AdsShopFullScreen closings
    // only count; later ones show an interstitial once GameConfig.AdsTimeReloadFullscreen seconds
    // of game time have passed since the last one, which resets the pacing when it completes.
    static void OnShopClosed(const Component* caller);

    // The rest tip's action and the message popup's medium rectangle: direct calls on the
    // controller, skipped with a log line without one.
    static void ShowInterstitial();
    static void OnMessageShown();
    static void OnMessageHidden();

private:
    static void ShowRestTip(const Component* caller, std::string_view text);

    static inline MessageSink _MessageSink = nullptr;
};

}  // namespace mm
