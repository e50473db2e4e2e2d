#pragma once
// PathLevelScene: builds path-drawing level `number` (1-based, "Path-Level-N") from its data
// file: the lot, each car with its start marker and parking bay, obstacles, coins, the HUD and
// the level manager.

namespace mm {

void BuildPathLevelScene(int number);

}  // namespace mm
