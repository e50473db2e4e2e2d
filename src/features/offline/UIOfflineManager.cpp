/*
 * Shows and hides the offline-earnings popup and fills its texts; the revenue arrives as ready
 * text, and the advert is handed to OfflineManager. Bind has to come first: it stores the scene
 * references and leaves the popup hidden until EnableHud. One flag, set by EnableWatchAds and
 * cleared by DisableWatchAds, decides whether a tap on the double button is passed on. Part
 * references are tested at use, so a missing one skips just its own step.
 */
#include "src/features/offline/UIOfflineManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "src/features/message/PopIn.h"
#include "src/features/offline/OfflineManager.h"
#include "src/sound/SoundManagerExtension.h"

namespace mm {

void UIOfflineManager::Bind(const Parts& parts) {
    _TransformBonusHud = parts.root;
    _Panel = parts.panel ? parts.panel : parts.root;
    _TextRevenue = parts.textRevenue;
    _WatchAds = parts.watchAds;
    _GroupWatchAds = parts.groupWatchAds;
    _IconReward = parts.iconReward;
    _LabelOfflineEarning = parts.labelOfflineEarning;
    _LabelEarned = parts.labelEarned;
    _LabelGetDoubleReward = parts.labelGetDoubleReward;
    _LabelWatchAds = parts.labelWatchAds;
    if (parts.root) parts.root->SetActive(false);
}

void UIOfflineManager::UpdateTextRevenue(const std::string& text) {
    if (Text* label = _TextRevenue.Get()) label->SetText(text);
}

void UIOfflineManager::EnableWatchAds() {
    if (CanvasGroup* group = _GroupWatchAds.Get()) group->SetAlpha(1);
    _IsWatchAds = true;
}

void UIOfflineManager::DisableWatchAds() {
    if (CanvasGroup* group = _GroupWatchAds.Get()) group->SetAlpha(kUsedAlpha);
    _IsWatchAds = false;
}

void UIOfflineManager::EnableHud() {
    // The root is made active before the pop-in plays on the panel. The labels are set on every
    // opening, so a language changed while the popup was closed still shows.
    if (GameObject* root = _TransformBonusHud.Get()) root->SetActive(true);
    if (GameObject* panel = _Panel.Get()) PopIn::Play(panel->GetTransform());
    RefreshLanguage();
}

void UIOfflineManager::Close() {
    if (GameObject* root = _TransformBonusHud.Get()) root->SetActive(false);
}

void UIOfflineManager::RefreshLanguage() {
    if (Text* label = _LabelOfflineEarning.Get()) label->SetTextKey("Text_label_offline_earning");
    if (Text* label = _LabelEarned.Get()) label->SetTextKey("Text_description_you_earned");
    if (Text* label = _LabelGetDoubleReward.Get()) label->SetTextKey("Text_label_get_double_reward");
    if (Text* label = _LabelWatchAds.Get()) label->SetTextKey("Text_label_watch_ads");
}

void UIOfflineManager::WatchAdsForX2() {
    // The flag is only read here; DisableWatchAds is what shuts the button.
    if (!_IsWatchAds) return;
    if (OfflineManager* manager = OfflineManager::Instance()) manager->WatchAdsForRevenue();
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
}

glm::vec3 UIOfflineManager::GetPositionRewardIcon() const {
    GameObject* icon = _IconReward.Get();
    // With no icon bound the result is the origin, which a caller cannot tell from an icon placed
    // there.
    return icon ? icon->GetTransform()->Position() : glm::vec3(0);
}

glm::vec3 UIOfflineManager::GetPositionWatchAds() const {
    GameObject* button = _WatchAds.Get();
    return button ? button->GetTransform()->Position() : glm::vec3(0);
}

bool UIOfflineManager::IsOpen() const {
    GameObject* root = _TransformBonusHud.Get();
    return root && root->ActiveSelf();
}

std::string UIOfflineManager::RevenueText() const {
    Text* label = _TextRevenue.Get();
    return label ? label->GetText() : std::string();
}

}  // namespace mm
