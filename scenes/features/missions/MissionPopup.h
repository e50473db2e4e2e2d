#pragma once
// The mission popup of the merge scene: a dimmed screen with the daily quest card (title, close
// button, one row per daily quest, the "all done" notice with its countdown), the mission bus,
// the mission manager, and the pools its rows and reward badges come from.

namespace mm {

class GameObject;
class Transform;

// Builds the popup (closed) under `canvasRoot` and returns the object holding the mission
// components. Needs the game data, the player record and the pool manager in place. When the HUD
// already exists its mission button and tap-box report are connected; the board's mission
// reports (tap on a car, level reached) are connected through BoardHooks either way.
GameObject* BuildMissionPopup(Transform* canvasRoot);

}  // namespace mm
