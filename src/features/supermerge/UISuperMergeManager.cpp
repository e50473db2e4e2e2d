/*
 * Shows two equal cars side by side in a popup that opens and closes through its root object. Bind
 * stores the parts and hides the root, Init sets the pictures, and EnableHud activates the root,
 * plays the pop-ins and writes the labels.
 */
#include "src/features/supermerge/UISuperMergeManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "src/features/message/PopIn.h"
#include "src/features/unlock/UICarPicture.h"

namespace mm {

void UISuperMergeManager::Bind(const Parts& parts) {
    _TransformMergeHud = parts.root;
    _IconItem = parts.icon;
    _curItemLeft = parts.left;
    _curItemRight = parts.right;
    _LabelSuperMerge = parts.superMerge;
    _label_WatchAds = parts.watchAds;
    _label_free = parts.free;
    if (parts.root) parts.root->SetActive(false);
}

// One picture serves both sides, since the two merging cars have the same level.
void UISuperMergeManager::Init(const Picture& _curCarSprite) {
    if (UICarPicture* left = _curItemLeft.Get()) left->SetPicture(_curCarSprite);
    if (UICarPicture* right = _curItemRight.Get()) right->SetPicture(_curCarSprite);
}

void UISuperMergeManager::EnableHud() {
    GameObject* root = _TransformMergeHud.Get();
    // Without a root nothing could appear, so the animations and labels are skipped too.
    if (!root) return;
    root->SetActive(true);
    if (GameObject* icon = _IconItem.Get()) PopIn::Play(icon->GetTransform());
    if (UICarPicture* left = _curItemLeft.Get()) PopIn::Play(left->GetTransform());
    if (UICarPicture* right = _curItemRight.Get()) PopIn::Play(right->GetTransform());
    if (Text* label = _label_free.Get()) label->SetTextKey("Text_label_free");
    if (Text* label = _label_WatchAds.Get()) label->SetTextKey("Text_label_watch_ads");
    if (Text* label = _LabelSuperMerge.Get()) label->SetTextKey("Text_label_super_merge");
}

void UISuperMergeManager::DisableHud() {
    if (GameObject* root = _TransformMergeHud.Get()) root->SetActive(false);
}

bool UISuperMergeManager::IsOpen() const {
    GameObject* root = _TransformMergeHud.Get();
    return root && root->ActiveSelf();
}

// The left car answers for both, as Init gives them the same picture. Copy the result if it must
// outlast the next Init.
const Picture& UISuperMergeManager::CarPicture() const {
    UICarPicture* left = _curItemLeft.Get();
    return left ? left->GetPicture() : NoPicture();
}

}  // namespace mm
