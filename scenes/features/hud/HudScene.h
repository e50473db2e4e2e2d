#pragma once
// The merge screen's HUD: its manager on a "HUD" object with two canvases — the HUD itself,
// drawn under the popups, and the coin panel, drawn above them while a popup is open. Popup
// canvases sort between the two orders below.

namespace mm {

class Transform;
class UIGameManager;

inline constexpr int kHudSortOrder = 10;
inline constexpr int kHudCoinPanelSortOrder = 500;
// Canvas units each side column of feature buttons takes from its edge of the screen.
inline constexpr float kHudSideColumnWidth = 128;

UIGameManager* BuildHud(Transform* parent = nullptr);

}  // namespace mm
