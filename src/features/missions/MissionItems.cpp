/*
 * Fills one quest row from values handed in and sends its claim to the mission manager. SetMission
 * has to come before SetProcess, which divides by the target, and RefreshStatus comes after both
 * because it compares the two numbers. A tap on the claim button pays at once or after an
 * advertisement, depending on the player's level; the row itself grants nothing.
 */
#include "src/features/missions/MissionItems.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/ads/AdManagerExtension.h"
#include "src/data/GameData.h"
#include "src/data/PlayerData.h"
#include "src/features/missions/MissionManager.h"
#include "src/features/missions/UIMissionPicture.h"
#include "src/features/missions/UIMissionReward.h"
#include "src/pool/PoolExtension.h"
#include "src/shell/ActionManagerExtension.h"
#include "src/sound/SoundManagerExtension.h"
#include "src/startup/ApplicationManager.h"

#include <fmt/format.h>

namespace mm {

void MissionItems::SetParts(const Parts& parts) {
    _ProcessMission = parts._ProcessMission;
    _ValueMission = parts._ValueMission;
    _MissionIcon = parts._MissionIcon;
    _DescriptionMission = parts._DescriptionMission;
    _TransformReward = parts._TransformReward;
    _ClaimReady = parts.ClaimReady;
}

void MissionItems::SetMission(MissionEnums::MissionId id, int target) {
    _MissionId = id;
    _QuantityTarget = target;
}

void MissionItems::SetDescription(const std::string& description) {
    if (Text* text = _DescriptionMission.Get()) text->SetText(description);
}

// With 3 of 12 done the bar fills to 0.25 and the text reads "3/12". A target of 0 gives an empty
// bar instead of a division by zero.
void MissionItems::SetProcess(int q) {
    _Quantity = q;
    if (Image* bar = _ProcessMission.Get())
        bar->SetFillAmount(_QuantityTarget > 0 ? static_cast<float>(q) / static_cast<float>(_QuantityTarget)
                                               : 0.0f);
    if (Text* text = _ValueMission.Get()) text->SetText(fmt::format("{}/{}", q, _QuantityTarget));
}

void MissionItems::SetIcon(const Picture& icon) {
    if (UIMissionPicture* picture = _MissionIcon.Get()) picture->SetPicture(icon);
}

void MissionItems::SetReward(const MissionProperty& stage) {
    Transform* parent = _TransformReward;
    // Badges are kept between calls and only the shortfall is taken from the pool: a row with one
    // badge and a stage with three rewards takes two more. When the pool yields no badge the loop
    // ends, and the row shows as many rewards as it has badges.
    while (parent && _MissionRewards.size() < stage._MissionReward.size()) {
        Transform* made = PoolExtension::GetPool(PoolEnums::PoolId::Reward_Layout, true);
        UIMissionReward* badge = made ? made->GetGameObject()->GetComponent<UIMissionReward>() : nullptr;
        if (!badge) break;
        made->SetParent(parent, false);
        made->SetLocalPosition(glm::vec3(0));
        made->SetLocalScale(glm::vec3(1));
        _MissionRewards.emplace_back(badge);
    }
    // The previous stage may have had more rewards, so every badge goes off first and only those
    // needed come back on.
    for (const Ref<UIMissionReward>& badge : _MissionRewards)
        if (badge) badge->Disable();
    ApplicationManager* app = ApplicationManager::Instance();
    const size_t shown = std::min(_MissionRewards.size(), stage._MissionReward.size());
    for (size_t i = 0; i < shown; ++i) {
        UIMissionReward* badge = _MissionRewards[i].Get();
        if (!badge) continue;
        const MissionReward& reward = stage._MissionReward[i];
        // Cash rewards come in thousands-steps: 5 in unit 1 reads "5K".
        badge->SetValue(app ? app->AppendFromUnit(reward.Value, reward.Unit) : std::to_string(reward.Value));
        badge->SetIcon(app ? app->GetIconReward(reward.RewardId)
                           : GameData::Current().RewardIcons.GetIcon(reward.RewardId));
        // Badges stand side by side from the left: index 0 at x 0, index 2 at x 192.
        if (RectTransform* rect = badge->GetGameObject()->GetComponent<RectTransform>())
            rect->SetAnchoredPosition({static_cast<float>(i) * kRewardSpacing, 0});
        badge->Enable();
    }
}

bool MissionItems::RefreshStatus() {
    // A target of 0 never counts as complete, so a row whose target is not set yet cannot be
    // claimed.
    const bool isComplete = _QuantityTarget > 0 && _Quantity == _QuantityTarget;
    bool isNew = false;
    if (!isComplete) {
        // Clearing the flag lets the next completed stage be reported as new again.
        IsCompletedMission = false;
    } else if (!IsCompletedMission) {
        IsCompletedMission = true;
        isNew = true;
        // Posted only on the change to complete, so repeated refreshes of a finished row neither
        // send the event again nor move the row to the top again.
        ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUICompleteMission);
        GetTransform()->SetAsFirstSibling();
    }
    if (GameObject* ready = _ClaimReady.Get()) ready->SetActive(IsCompletedMission);
    return isNew;
}

void MissionItems::OnTouchReceiveReward() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    ApplicationManager* app = ApplicationManager::Instance();
    if (!IsCompletedMission) {
        if (app) app->AlertNoMissionAvailable();
        return;
    }
    // Level 12 still claims at once; from level 13 a rewarded video is tried first, then an
    // interstitial.
    if (PlayerData::Level < kLevelClaimWithAds) {
        Claim();
        return;
    }
    if (AdManagerExtension::IsRewardVideoAvailable(this)) {
        // The callback captures the id by value and not the row, because the row may be gone or
        // show another mission by the time the video ends. The manager is looked up again then for
        // the same reason.
        const MissionEnums::MissionId id = _MissionId;
        AdManagerExtension::ExecuteRewardAds(this, [id] {
            if (MissionManager* missions = MissionManager::Instance()) missions->OnGetReward(id);
        });
        return;
    }
    AdsManager* ads = AdsManager::Instance();
    if (ads && ads->IsInterstitialAdReady()) {
        ads->ShowIntertitalsVideo();
        // Here the claim follows the show call directly and does not wait for the advertisement to
        // end.
        Claim();
        return;
    }
    // Without any advertisement the stage stays complete, so the player can tap again later.
    if (app) app->AlertNoAdsAvailable();
}

void MissionItems::Claim() {
    if (MissionManager* missions = MissionManager::Instance()) missions->OnGetReward(_MissionId);
}

}  // namespace mm
