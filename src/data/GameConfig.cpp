/*
 * Copies the top levels out of the tables, so fill those first.
 */
#include "src/data/GameConfig.h"

#include "src/data/GameData.h"

namespace mm {

void GameConfig::Init(const GameData& data) {
    _DiamondBuySpeedUp = 3;
    _MaxLevel = data.Levels.GetMaxLevel();
    _MaxLevelItem = data.ItemNodes.GetMaxLevel();
}

}  // namespace mm
