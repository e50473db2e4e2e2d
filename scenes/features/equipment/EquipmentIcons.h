#pragma once
// The equipment abilities of the merge scene: EquipmentManager (levels and fractions) and the
// HUD's icon row with UIEquipmentManager (multipliers and the timed boosts' clocks).

namespace mm {

class GameObject;
class ParticleSystem;
class Transform;

// Builds both under `hudCanvasRoot`, the icon row in the free strip between the level panel and
// the settings button; `fxMultiCoins` (may be null) plays while a timed boost runs. Returns the
// holder. Needs the game data installed.
GameObject* BuildEquipment(Transform* hudCanvasRoot, ParticleSystem* fxMultiCoins = nullptr);

}  // namespace mm
