/*
 * Opens and closes the settings popup as a dialog, keeping the view, the board's touch, the HUD
 * bar and the application's dialog slot in step. EnableHud and DisableHud mirror each other, so a
 * step added to one needs its counterpart in the other. Each partner is looked up and tested
 * separately, so a missing one skips only its own step.
 */
#include "src/settingsui/SettingManager.h"

#include "src/board/GameManager.h"
#include "src/features/hud/UIGameManager.h"
#include "src/settingsui/UISettingManager.h"
#include "src/startup/ApplicationManager.h"

namespace mm {

void SettingManager::EnableHud() {
    if (ApplicationManager* app = ApplicationManager::Instance()) app->SetDialog(this);
    if (UISettingManager* view = _UISettingManager.Get()) view->EnableHud();
    if (GameManager* board = GameManager::Instance()) board->DisableTouch();
    if (UIGameManager* hud = UIGameManager::Instance()) hud->EnableHubCoins();
}

void SettingManager::DisableHud() {
    if (UISettingManager* view = _UISettingManager.Get()) view->DisableHud();
    if (GameManager* board = GameManager::Instance()) board->EnableTouch();
    if (UIGameManager* hud = UIGameManager::Instance()) hud->EnableHubLevel();
    // The dialog slot is taken first on opening and given up last here, after touch and the HUD
    // are restored.
    if (ApplicationManager* app = ApplicationManager::Instance()) app->UnSetDialog(this);
}

}  // namespace mm
