#pragma once
// The wheel of luck popup of the merge scene: the wheel with its sectors, the spin stock and
// countdown, the spin button and the reward pop-up, with WheelLuckyManager and UIWheelLucky.

namespace mm {

class GameObject;
class Transform;
struct HudLinks;

// Builds the popup (closed) under `canvasRoot` and returns the object holding the manager and
// the view. Needs the game data installed.
GameObject* BuildWheelLuckyPopup(Transform* canvasRoot);

// Points the HUD's wheel button at the popup.
void LinkWheelLuckyPopup(HudLinks& links);

}  // namespace mm
