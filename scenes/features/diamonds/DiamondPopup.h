#pragma once
// The diamond shop popup (a free and a random advert offer) and the currency exchange popup
// (coins into coca) of the merge scene, with their managers.

namespace mm {

class GameObject;
class Transform;
struct HudLinks;

// Each builds its popup (closed) under `canvasRoot` and returns the object holding the manager
// and the view. Need the game data installed.
GameObject* BuildDiamondShopPopup(Transform* canvasRoot);
GameObject* BuildCocaExchangePopup(Transform* canvasRoot);

// Points the HUD's diamond shop and exchange buttons at the popups.
void LinkDiamondPopups(HudLinks& links);

}  // namespace mm
