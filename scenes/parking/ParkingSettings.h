#pragma once
// The parking HUD's settings: a gear button under the coins and its panel with the sound and
// vibration switches, on a canvas of its own above the HUD and the tutorial.

namespace mm {

class Transform;

// `hudSafeArea`: the HUD's safe-area rectangle, where the gear button and the notes go.
void BuildParkingSettings(Transform* hudSafeArea, int sortOrder);

}  // namespace mm
