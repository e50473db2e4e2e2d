#pragma once
// The ad controller with the house network's card, on one object kept across scene loads.

namespace mm {

class GameObject;

// Builds it once per process; null when the controller already exists.
GameObject* BuildAdsController();

}  // namespace mm
