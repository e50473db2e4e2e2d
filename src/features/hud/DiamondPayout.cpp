/*
 * Adds diamonds to the saved total before starting the flight to the counter. The flight only
 * shows them: on landing it posts the refresh event, and the HUD rewrites its label from
 * PlayerData.
 */
#include "src/features/hud/DiamondPayout.h"

#include "src/board/GameActionManager.h"
#include "src/data/PlayerData.h"
#include "src/features/hud/UIGameManager.h"
#include "src/shell/ActionManagerExtension.h"

#include <glm/glm.hpp>

namespace mm {

void PayDiamondsToCounter(int quantity) {
    StoreDiamonds(quantity);
    FlyDiamondsToCounter(quantity);
}

void StoreDiamonds(int quantity) {
    PlayerData::Diamonds += quantity;
    PlayerData::SaveDiamonds();
}

void FlyDiamondsToCounter(int quantity) {
    GameActionManager* effects = GameActionManager::Instance();
    if (!effects) {
        // With no effects manager there is no landing to wait for, so the refresh is posted at
        // once.
        ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::RefreshUIDiamonds);
        return;
    }
    UIGameManager* hud = UIGameManager::Instance();
    effects->InstanceFxDiamonds(
        glm::vec3(0), hud ? hud->GetPositionHubDiamonds() : glm::vec3(0), quantity,
        [] { ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::RefreshUIDiamonds); });
}

}  // namespace mm
