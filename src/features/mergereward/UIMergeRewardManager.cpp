/*
 * Fills and switches the merge-reward popup, whose objects are handed over in Bind, which also
 * hides it. Init writes only the amount and EnableHud only shows the popup with its translated
 * labels, so a new amount needs its Init call as well. Nothing is paid here.
 */
#include "src/features/mergereward/UIMergeRewardManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "src/features/message/PopIn.h"
#include "src/shell/Helper.h"
#include "src/startup/ApplicationManager.h"

#include <fmt/format.h>

namespace mm {

void UIMergeRewardManager::Bind(const Parts& parts) {
    _TransformMergeHud = parts.root;
    _Panel = parts.panel ? parts.panel : parts.root;
    _LabelCoins = parts.coins;
    _LabelReward = parts.reward;
    _label_congrat = parts.congrat;
    _label_Get1 = parts.get1;
    _label_Get2 = parts.get2;
    if (parts.root) parts.root->SetActive(false);
}

void UIMergeRewardManager::Init(double value, int unit) {
    // The parameters are copies, so raising the unit for display leaves the caller's amount as it
    // was.
    Helper::FixUnit(value, unit);
    ApplicationManager* app = ApplicationManager::Instance();
    if (Text* label = _LabelCoins.Get())
        label->SetText("+" + (app ? app->AppendFromUnit(value, unit, true) : fmt::format("{:g}", value)));
}

void UIMergeRewardManager::EnableHud() {
    GameObject* root = _TransformMergeHud.Get();
    if (!root) return;
    // The root is switched on first, so that the panel is active when its pop-in starts.
    root->SetActive(true);
    if (GameObject* panel = _Panel.Get()) PopIn::Play(panel->GetTransform());
    if (Text* label = _LabelReward.Get()) label->SetTextKey("Text_label_reward");
    if (Text* label = _label_congrat.Get()) label->SetTextKey("Text_label_congra");
    if (Text* label = _label_Get1.Get()) label->SetTextKey("Text_label_getx3");
    if (Text* label = _label_Get2.Get()) label->SetTextKey("Text_label_getx3");
}

void UIMergeRewardManager::DisableHud() {
    if (GameObject* root = _TransformMergeHud.Get()) root->SetActive(false);
}

bool UIMergeRewardManager::IsOpen() const {
    GameObject* root = _TransformMergeHud.Get();
    return root && root->ActiveSelf();
}

const std::string& UIMergeRewardManager::CoinsText() const {
    // The method returns a reference, so a missing label needs an empty string that outlives the
    // call.
    static const std::string none;
    Text* label = _LabelCoins.Get();
    return label ? label->GetText() : none;
}

}  // namespace mm
