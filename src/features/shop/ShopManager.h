#pragma once
// ShopManager: the car shop popup's manager. The HUD's shop button opens it; closing it may
// show an interstitial advert now and then. Its view is the UIShopManager set by the scene.

#include "engine/core/Object.h"
#include "src/features/shop/UIShopManager.h"
#include "src/shell/IDialog.h"
#include "src/shell/Singleton.h"

namespace mm {

class ShopManager : public Singleton<ShopManager>, public IDialog {
public:
    // Set by the scene before the manager wakes.
    void SetView(UIShopManager* view) { _UIShopManager = view; }
    UIShopManager* View() const { return _UIShopManager.Get(); }

    void Awake() override;

    void EnableShop();
    void DisableShop();
    void EnableHud() override;
    void DisableHud() override;

    void RefreshItemView();
    void RefreshOtherView();
    void RefreshInteractItemView();

    bool WantsUpdate() const override { return false; }

private:
    Ref<UIShopManager> _UIShopManager;
};

}  // namespace mm
