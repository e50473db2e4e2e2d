/*
 * Opens and closes the car shop and switches the rest of the screen to match: board touch, the
 * HUD's coin or level display and the advert banner. EnableShop and DisableShop are the full open
 * and close, wrapping EnableHud and DisableHud with the dialog registration in ApplicationManager.
 * The refresh methods pass straight to the view, which Awake initialises.
 */
#include "src/features/shop/ShopManager.h"

#include "src/ads/AdPolicy.h"
#include "src/ads/AdsManager.h"
#include "src/board/GameManager.h"
#include "src/features/hud/UIGameManager.h"
#include "src/features/shop/UIShopManager.h"
#include "src/startup/ApplicationManager.h"

namespace mm {

void ShopManager::Awake() {
    Singleton::Awake();
    // A copy that did not become the singleton stops here, so it does not initialise a view.
    if (!IsInstance()) return;
    if (!_UIShopManager) _UIShopManager = GetComponent<UIShopManager>();
    if (UIShopManager* view = _UIShopManager.Get()) {
        view->Init();
    } else {
        Log::Error("[Shop Manager] The shop has no view!");
    }
}

void ShopManager::EnableShop() {
    if (ApplicationManager* application = ApplicationManager::Instance()) application->SetDialog(this);
    EnableHud();
}

void ShopManager::DisableShop() {
    if (ApplicationManager* application = ApplicationManager::Instance()) application->UnSetDialog(this);
    DisableHud();
    // The advert policy is told once the popup is hidden and touch is back. The banner hidden by
    // EnableHud returns here, not in DisableHud.
    AdPolicy::OnShopClosed(this);
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
}

void ShopManager::EnableHud() {
    if (UIShopManager* view = _UIShopManager.Get()) {
        view->Show();
        view->RefreshItemView();
        view->RefreshOtherView();
        view->RefreshLanguage();
    }
    if (GameManager* board = GameManager::Instance()) board->DisableTouch();
    if (UIGameManager* hud = UIGameManager::Instance()) hud->EnableHubCoins();
    if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
}

void ShopManager::DisableHud() {
    if (UIShopManager* view = _UIShopManager.Get()) view->Hide();
    if (GameManager* board = GameManager::Instance()) board->EnableTouch();
    if (UIGameManager* hud = UIGameManager::Instance()) hud->EnableHubLevel();
}

void ShopManager::RefreshItemView() {
    if (UIShopManager* view = _UIShopManager.Get()) view->RefreshItemView();
}

void ShopManager::RefreshOtherView() {
    if (UIShopManager* view = _UIShopManager.Get()) view->RefreshOtherView();
}

void ShopManager::RefreshInteractItemView() {
    if (UIShopManager* view = _UIShopManager.Get()) view->RefreshInteractItemView();
}

}  // namespace mm
