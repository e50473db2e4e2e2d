/*
 * Adds coins to the player's balance, saves it, and then has the HUD counter refreshed, with
 * flying coins when the scene can show them.
 */
#include "src/features/hud/CoinPayout.h"

#include "src/board/GameActionManager.h"
#include "src/data/PlayerData.h"
#include "src/features/hud/UIGameManager.h"
#include "src/shell/ActionManagerExtension.h"
#include "src/shell/Helper.h"

#include <glm/glm.hpp>

namespace mm {

void PayCoinsToCounter(double value, int unit, int flyingCoins) {
    // The balance is saved before any effect starts, so an interrupted animation costs the player
    // nothing.
    Helper::AddValue(PlayerData::Coins, PlayerData::CoinUnit, value, unit);
    PlayerData::SaveCoins();
    auto refresh = [] {
        ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::RefreshUICoins);
    };
    GameActionManager* effects = GameActionManager::Instance();
    UIGameManager* hud = UIGameManager::Instance();
    // The effect takes the refresh as its callback; without effects or HUD it is posted at once.
    if (effects && hud)
        effects->InstanceFxCoins(glm::vec3(0), hud->GetPositionHubCoins(), flyingCoins, refresh);
    else
        refresh();
}

}  // namespace mm
