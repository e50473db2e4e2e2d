/*
 * Shows the bonus popup and passes its button press on to BonusManager, which decides what
 * happens. Bind supplies the parts and has to come first. Each part is checked before use, so a
 * missing label or icon is skipped while the others are still filled in.
 */
#include "src/features/bonus/UIBonusManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "src/features/bonus/BonusManager.h"
#include "src/features/bonus/UIRewardPicture.h"
#include "src/features/message/PopIn.h"
#include "src/sound/SoundManagerExtension.h"

namespace mm {

void UIBonusManager::Bind(const Parts& parts) {
    _TransformBonusHud = parts.root;
    _Panel = parts.panel ? parts.panel : parts.root;
    _IconReward = parts.icon;
    _LabelAmount = parts.amount;
    _LabelBonusReward = parts.bonusReward;
    _LabelFree = parts.free;
    _LabelWatchAds = parts.watchAds;
    // The popup starts hidden; EnableHud is what brings it up.
    if (parts.root) parts.root->SetActive(false);
}

void UIBonusManager::EnableHud() {
    GameObject* root = _TransformBonusHud.Get();
    // Without a root there is nothing to show, so the panel and labels are left alone too.
    if (!root) return;
    root->SetActive(true);
    if (GameObject* panel = _Panel.Get()) PopIn::Play(panel->GetTransform());
    if (Text* label = _LabelFree.Get()) label->SetTextKey("Text_label_free");
    if (Text* label = _LabelWatchAds.Get()) label->SetTextKey("Text_label_watch_ads");
    if (Text* label = _LabelBonusReward.Get()) label->SetTextKey("Text_label_bonus_reward");
}

void UIBonusManager::DisableHud() {
    if (GameObject* root = _TransformBonusHud.Get()) root->SetActive(false);
}

void UIBonusManager::WatchAdsForReward() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    // The view grants nothing itself: the manager checks for board space and an available
    // advertisement first.
    if (BonusManager* manager = BonusManager::Instance()) manager->WatchAdsForReward();
}

void UIBonusManager::SetIcon(const Picture& icon) {
    if (UIRewardPicture* picture = _IconReward.Get()) picture->SetPicture(icon);
}

void UIBonusManager::SetAmount(const std::string& text) {
    if (Text* label = _LabelAmount.Get()) label->SetText(text);
}

bool UIBonusManager::IsOpen() const {
    GameObject* root = _TransformBonusHud.Get();
    return root && root->ActiveSelf();
}

}  // namespace mm
