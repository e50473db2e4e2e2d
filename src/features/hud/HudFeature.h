#pragma once
// The feature popups the HUD has a button for, in the order their buttons are laid out.

#include <array>
#include <string_view>

namespace mm {

enum class HudFeature { Shop, SpeedUp, TradeCoca, DiamondsShop, WheelLucky, Settings, Mission, Equipment };

inline constexpr int kHudFeatureCount = 8;

// Names for logs and scene objects, indexed by feature.
inline constexpr std::array<std::string_view, kHudFeatureCount> HudFeatureName = {
    "Shop", "SpeedUp", "TradeCoca", "DiamondsShop", "WheelLucky", "Settings", "Mission", "Equipment",
};

}  // namespace mm
