/*
 * Decides when a closing popup, a taken reward or a closed shop leads to an advertisement. The
 * rest tip rules are plain functions of level, counts and draw; the Offer and On functions feed
 * them from PlayerData and PlayerPrefs and act on the answer. A rest tip travels through
 * ShowRestTip and ShowMessage to the sink, with ShowInterstitial as its action, while the shop
 * keeps its count and last show time in Contains.
 */
#include "src/ads/AdPolicy.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/ads/AdManagerExtension.h"
#include "src/data/GameConfig.h"
#include "src/data/PlayerData.h"
#include "src/settings/StringExtensions.h"
#include "src/shell/Contains.h"

#include <climits>
#include <iterator>

namespace mm {

namespace {

// Both floors are inclusive. Of the 100 possible draws, a floor of 81 lets 19 through and a floor
// of 76 lets 24 through.
struct RestTipRule {
    int minLevel;
    int minDraw;  // 0: no draw needed
    std::string_view text;
};

// Indexed by AdPolicy::RestTipSite.
constexpr RestTipRule kRestTipRules[] = {
    {16, 81, AdPolicy::TextRestTip},            // SpeedUpClosed
    {12, 76, AdPolicy::TextRestTip},            // SuperMergeClosed
    {13, 91, AdPolicy::TextRestTip},            // DiamondsClosed
    {13, 76, AdPolicy::TextRestTip},            // MissionsClosed
    {13, 81, AdPolicy::TextRestTip},            // WheelLuckyClosed
    {5, 0, AdPolicy::TextRestTipLevelUp},       // LevelUp
    {INT_MIN, 0, AdPolicy::TextRestTipRating},  // RatingClosed
    {13, 0, AdPolicy::TextRestTip},             // PathInvitationClosed
};

// Holds the table to one row per site up to PathInvitationClosed, since RuleOf indexes it
// unchecked; a site added after that one has to be named here instead.
static_assert(std::size(kRestTipRules) ==
              static_cast<size_t>(AdPolicy::RestTipSite::PathInvitationClosed) + 1);

constexpr int kMergeRewardMinDraw = 76;
constexpr int kUnlockRestTipLevel = 5;
constexpr int kUnlockRatingLevel = 7;

const RestTipRule& RuleOf(AdPolicy::RestTipSite site) {
    return kRestTipRules[static_cast<size_t>(site)];
}

}  // namespace

void AdPolicy::ShowMessage(const Component* caller, const std::string& text, AdAction action) {
    if (!_MessageSink) {
        Log::Warning("[Ad Policy] No message popup, message dropped: {}", text);
        return;
    }
    _MessageSink(caller, text, std::move(action));
}

void AdPolicy::AlertNoAdsAvailable(const Component* caller) {
    ShowMessage(caller, StringExtensions::Localize("Text_description_no_more_ads"));
}

int AdPolicy::Draw() {
    return Random::Range(0, 100);
}

bool AdPolicy::ExecuteRewardOffer(const Component* caller, NoAdResponse whenNone, AdAction onCompleted) {
    if (AdManagerExtension::IsRewardVideoAvailable(caller)) {
        // No failure callback is passed, so a show that fails gives neither reward nor message;
        // true means that a show was asked for, not that a reward follows.
        AdManagerExtension::ExecuteRewardAds(caller, std::move(onCompleted));
        return true;
    }
    switch (whenNone) {
        case NoAdResponse::Nothing:
            break;
        case NoAdResponse::RefreshRewardVideo:
            AdManagerExtension::RefreshRewardVideo(caller);
            break;
        case NoAdResponse::AlertNoAds:
            AlertNoAdsAvailable(caller);
            break;
    }
    return false;
}

bool AdPolicy::IsRestTipDue(RestTipSite site, int level, int draw) {
    const RestTipRule& rule = RuleOf(site);
    return level >= rule.minLevel && draw >= rule.minDraw;
}

bool AdPolicy::OfferRestTip(const Component* caller, RestTipSite site) {
    const RestTipRule& rule = RuleOf(site);
    // A site without a draw passes 0, which meets its floor of 0, so LevelUp depends on the level
    // alone and RatingClosed is due at any level.
    if (!IsRestTipDue(site, PlayerData::Level, rule.minDraw > 0 ? Draw() : 0)) return false;
    ShowRestTip(caller, rule.text);
    return true;
}

bool AdPolicy::IsMergeRewardRestTipDue(int level, int lastLevelUnlocked, int draw) {
    // Either kind of progress is enough: level 6 is due with a draw of 76, and so is level 3 with
    // lastLevelUnlocked at 7; a draw of 75 never is.
    return (level > 5 || lastLevelUnlocked >= 7) && draw >= kMergeRewardMinDraw;
}

bool AdPolicy::OfferMergeRewardRestTip(const Component* caller) {
    if (!IsMergeRewardRestTipDue(PlayerData::Level, PlayerData::LastLevelUnlocked, Draw())) return false;
    ShowRestTip(caller, TextRestTip);
    return true;
}

bool AdPolicy::OnTouchBoxRewardTaken(const Component* caller, int& tapRewardCount) {
    ++tapRewardCount;
    // Rewards taken below level 7 still count: with 300 already reached, the tip shows at the
    // first reward taken from level 7 on.
    if (tapRewardCount < TouchBoxRestTipCount || PlayerData::Level < TouchBoxRestTipLevel) return false;
    ShowRestTip(caller, TextRestTip);
    tapRewardCount = 0;
    return true;
}

AdPolicy::UnlockFollowUp AdPolicy::DecideUnlockFollowUp(int ammountCar, int rateMyGame) {
    // The prompt needs a multiple of 3 from 7 up, so it first comes at 9; 7 and 8 give the rest
    // tip and 4 gives nothing. Once rateMyGame is set, 9 gives the rest tip too.
    if (ammountCar >= kUnlockRatingLevel && rateMyGame == 0 && ammountCar % 3 == 0)
        return UnlockFollowUp::RatingPrompt;
    return ammountCar >= kUnlockRestTipLevel ? UnlockFollowUp::RestTip : UnlockFollowUp::Nothing;
}

AdPolicy::UnlockFollowUp AdPolicy::OnUnlockClosed(const Component* caller, int ammountCar) {
    const UnlockFollowUp followUp =
        DecideUnlockFollowUp(ammountCar, PlayerPrefs::GetInt(AdsManager::RateMyGameKey, 0));
    if (followUp == UnlockFollowUp::RestTip) ShowRestTip(caller, TextRestTip);
    return followUp;
}

void AdPolicy::OnShopClosed(const Component* caller) {
    if (Contains::NumberTimeOpenShop < GameConfig::AdsShopFullScreen) {
        ++Contains::NumberTimeOpenShop;
        return;
    }
    // A closing turned away here leaves the count as it is, so the next one is measured against
    // the time again.
    if (Time::TimeSinceStart() - Contains::LastTimeShowFSAShop <= GameConfig::AdsTimeReloadFullscreen) return;
    // Only a completed show resets the time and the count; after a failed one the next closing
    // tries again.
    AdManagerExtension::ExecuteVideoAds(caller, [] {
        Contains::LastTimeShowFSAShop = static_cast<float>(Time::TimeSinceStart());
        Contains::NumberTimeOpenShop = 0;
    });
}

void AdPolicy::ShowInterstitial() {
    if (AdsManager* manager = AdsManager::InstanceOrLog()) manager->ShowIntertitalsVideo();
}

void AdPolicy::OnMessageShown() {
    if (AdsManager* manager = AdsManager::InstanceOrLog()) manager->ShowMRecAds();
}

void AdPolicy::OnMessageHidden() {
    if (AdsManager* manager = AdsManager::InstanceOrLog()) manager->HideMRecAds();
}

void AdPolicy::ShowRestTip(const Component* caller, std::string_view key) {
    ShowMessage(caller, StringExtensions::Localize(key), &AdPolicy::ShowInterstitial);
}

}  // namespace mm
