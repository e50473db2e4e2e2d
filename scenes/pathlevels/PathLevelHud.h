#pragma once
// PathLevelHud: the in-level HUD — the level number and the coins on top, retry and back at the
// bottom, and the hidden level-complete panel with the next-level button.

namespace mm {

class IngameUi;

IngameUi* BuildPathLevelHud();

}  // namespace mm
