#pragma once
// The offline-earnings popup.

namespace mm {

class GameObject;
class Transform;

// Builds the popup under `canvasRoot` (a 720 x 1280 canvas over the board) and returns its
// holder, which carries OfflineManager and its view. Connects the board's start-up call.
GameObject* BuildOfflinePopup(Transform* canvasRoot);

}  // namespace mm
