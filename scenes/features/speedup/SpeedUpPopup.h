#pragma once
// The speed-up popup and the HUD's countdown on its speed-up button.

namespace mm {

class GameObject;
class Transform;

// Builds the popup under `canvasRoot` (a 720 x 1280 canvas over the board) and returns its
// holder, which carries SpeedUpManager and its view. Connects the board's speed-up question
// and, when the HUD exists already, its speed-up button.
GameObject* BuildSpeedUpPopup(Transform* canvasRoot);
// The pool of the full-screen celebration shown when a boost starts from the popup, under
// `canvasRoot` (above the board, below the message box).
GameObject* BuildSpeedUpDisplay(Transform* canvasRoot);
// Puts a countdown on the HUD's speed-up button (its icon is the child "Icon", hidden while
// the boost runs). Build the popup first so the indicator finds the manager.
GameObject* BuildSpeedUpHub(Transform* speedUpButton);

}  // namespace mm
