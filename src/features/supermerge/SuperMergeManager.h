#pragma once
// SuperMergeManager: the super-merge popup, sometimes offered instead of a normal merge. An
// advertisement merges the two cars one or two levels up; closing it merges them normally.

#include "src/shell/IDialog.h"
#include "src/shell/Singleton.h"

namespace mm {

class ItemNodeImage;
class ItemShopDetail;
class UISuperMergeManager;

class SuperMergeManager : public Singleton<SuperMergeManager>, public IDialog {
public:
    void SetView(UISuperMergeManager* view) { mUI_superMergeMgr = view; }

    void Awake() override;
    bool WantsUpdate() const override { return false; }

    // Opens the popup for two cars of `level`.
    void MergeItemLevel(int level);
    void EnableHud() override;
    // Closes and merges the two cars normally (the popup's free control).
    void DisableHud() override { Close(true); }
    // Closes after the board has settled the merge as a super merge.
    void CloseAfterSuperMerge() { Close(false); }

private:
    void Close(bool isNormalMerge);

    Ref<UISuperMergeManager> mUI_superMergeMgr;
    const ItemNodeImage* _ItemNodeImages = nullptr;
    const ItemShopDetail* _ItemShopDetail = nullptr;
};

}  // namespace mm
