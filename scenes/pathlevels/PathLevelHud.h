#pragma once
// PathLevelHud: the in-level HUD — the level number and the coins on top, retry and back at the
// bottom, and the hidden level-complete panel with the next-level button.

#include <vector>

namespace mm {

class IngameUi;
class RectTransform;

struct PathLevelHud {
    IngameUi* ui = nullptr;
    // What the lot must stay clear of: the bar on top, the hint and buttons at the bottom.
    RectTransform* topBar = nullptr;
    std::vector<RectTransform*> bottomBar;
};

PathLevelHud BuildPathLevelHud();

}  // namespace mm
