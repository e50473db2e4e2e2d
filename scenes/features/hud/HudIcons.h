#pragma once
// HudIcons: the HUD's icons drawn from signed-distance shapes (circles, rings, rounded boxes),
// each filling a square of `size` canvas units centred at `position` in its parent.

#include <glm/vec2.hpp>

namespace mm {

class RectTransform;
class Transform;

enum class HudIcon {
    Coin,
    Diamond,
    Coca,
    Car,
    SpeedUp,
    Wheel,
    Mission,
    Equipment,
    Settings,
    Flag,
    Parking,
    Gift
};

// The icon's own rectangle: the position flying effects aim at is its centre.
RectTransform* MakeHudIcon(Transform* parent, HudIcon icon, glm::vec2 position, float size);

}  // namespace mm
