/*
 * Draws the shop popup and the lock state of its free row. The countdown text's active state
 * doubles as the memory of whether the row is locked, so Init has to put both in step before the
 * first UpdateTime.
 */
#include "src/features/diamonds/UIDiamondManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "src/features/diamonds/DiamondItemView.h"
#include "src/features/message/PopIn.h"
#include "src/settings/ApplicationLanguage.h"

namespace mm {

void UIDiamondManager::Init() {
    for (DiamondItemView* row : _Parts._ItemViews) {
        if (!row) continue;
        row->Init();
        row->SetStateUnLock(true);
    }
    // The free row is just unlocked here; its own Init runs only if it is also listed in
    // _ItemViews.
    if (_Parts._ItemViewFree) _Parts._ItemViewFree->SetStateUnLock(true);
    if (Text* time = _Parts._TextNextTimeViewFree) time->GetGameObject()->SetActive(false);
}

void UIDiamondManager::EnableHud() {
    if (Transform* root = _Parts._TransformHud) root->GetGameObject()->SetActive(true);
    PopIn::Play(_Parts.Panel, true, kPopInSeconds);
    RefreshLanguage();
}

void UIDiamondManager::DisableHud() {
    if (Transform* root = _Parts._TransformHud) root->GetGameObject()->SetActive(false);
}

void UIDiamondManager::UpdateTime(bool state, const std::string& time) {
    if (Text* text = _Parts._TextNextTimeViewFree) {
        // The lock is touched only when the countdown appears or disappears, while the text is
        // written on each call. Showing or hiding the countdown elsewhere would leave the row's
        // lock out of step.
        if (text->GetGameObject()->ActiveSelf() != state) {
            text->GetGameObject()->SetActive(state);
            if (_Parts._ItemViewFree) _Parts._ItemViewFree->SetStateUnLock(!state);
        }
        text->SetText(time);
    }
}

void UIDiamondManager::RefreshLanguage() {
    if (_Parts._LabelDiamondShop)
        _Parts._LabelDiamondShop->SetText(ApplicationLanguage::Text_label_diamond_shop);
}

}  // namespace mm
