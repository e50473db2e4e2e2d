#pragma once
// The car shop popup of the merge scene: a dimmed screen with the shop panel (title, close
// button, car and equipment tabs, two scrolling lists of five reusable rows) and its managers.

namespace mm {

class GameObject;
class Transform;

// Builds the popup (closed) under `canvasRoot` and returns the object holding ShopManager and
// UIShopManager. Needs the game data installed; the managers of the scene may come before or
// after it.
GameObject* BuildShopPopup(Transform* canvasRoot);

}  // namespace mm
