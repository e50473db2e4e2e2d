/*
 * Switches a path level between its title card and its HUD, with a saved flag that skips the card
 * once the player has tapped.
 */
#include "src/pathlevels/UiManager.h"

#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"

namespace mm {

void uimanager::Start() {
    if (PlayerPrefs::GetInt(kOnceKey, 0) == 1) {
        TapToPlay();
        return;
    }
    if (menu) menu->SetActive(true);
    if (ingame) ingame->SetActive(false);
}

void uimanager::TapToPlay() {
    if (menu) menu->SetActive(false);
    if (ingame) ingame->SetActive(true);
    PlayerPrefs::SetInt(kOnceKey, 1);
}

}  // namespace mm
