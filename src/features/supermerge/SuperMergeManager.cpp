/*
 * Controls the super-merge popup and its effect on the board. MergeItemLevel hands the car picture
 * to the view, EnableHud registers the dialog and blocks board touch, and Close undoes both. The
 * flag given to Close decides whether the board still has to carry out the normal merge.
 */
#include "src/features/supermerge/SuperMergeManager.h"

#include "src/ads/AdPolicy.h"
#include "src/board/GameManager.h"
#include "src/data/GameData.h"
#include "src/features/supermerge/UISuperMergeManager.h"
#include "src/startup/ApplicationManager.h"

namespace mm {

void SuperMergeManager::Awake() {
    Singleton::Awake();
    // A duplicate instance stops here and keeps its table pointers null.
    if (!IsInstance()) return;
    _ItemNodeImages = &GameData::Current().DisplayItemImage;
    _ItemShopDetail = &GameData::Current().ShopDetail;
}

void SuperMergeManager::MergeItemLevel(int level) {
    UISuperMergeManager* view = mUI_superMergeMgr.Get();
    if (!view) return;
    view->Init(_ItemNodeImages ? _ItemNodeImages->GetSpriteWithLevel(level) : NoPicture());
    view->EnableHud();
}

void SuperMergeManager::EnableHud() {
    if (ApplicationManager* app = ApplicationManager::Instance()) app->SetDialog(this);
    if (UISuperMergeManager* view = mUI_superMergeMgr.Get()) view->EnableHud();
    if (GameManager* board = GameManager::Instance()) board->DisableTouch();
}

void SuperMergeManager::Close(bool isNormalMerge) {
    if (ApplicationManager* app = ApplicationManager::Instance()) app->UnSetDialog(this);
    if (UISuperMergeManager* view = mUI_superMergeMgr.Get()) view->DisableHud();
    if (GameManager* board = GameManager::Instance()) {
        // Runs while touch is still off, so no tap can reach the board before the normal merge has
        // been requested.
        if (isNormalMerge) board->NormalMerge();
        board->EnableTouch();
    }
    AdPolicy::OfferRestTip(ApplicationManager::Instance(), AdPolicy::RestTipSite::SuperMergeClosed);
}

}  // namespace mm
