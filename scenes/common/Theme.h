#pragma once
// Theme: the game's colours, fonts and sizes, so every screen looks like the same game.

#include "engine/render/Color.h"

namespace mm::Theme {

// Fonts (file names without extension under the assets' fonts folder).
inline constexpr const char* kFontBold = "Comfortaa-Bold";
inline constexpr const char* kFontRegular = "Comfortaa-Regular";

// Palette
inline constexpr Color kNight = Color::Hex(0x1F2A44);  // loading screen, dark panels
inline constexpr Color kInk = Color::Hex(0x27344F);    // text on light panels, outlines
inline constexpr Color kPanel = Color::Hex(0xF4F6FB);  // popup bodies
inline constexpr Color kPanelEdge = Color::Hex(0xC9D2E6);
inline constexpr Color kSky = Color::Hex(0x5AA9E6);    // headers, secondary buttons
inline constexpr Color kGrass = Color::Hex(0x4CC46B);  // confirm, buy, progress
inline constexpr Color kSun = Color::Hex(0xF5D547);    // highlights, experience
inline constexpr Color kCoin = Color::Hex(0xF5C542);
inline constexpr Color kCoinEdge = Color::Hex(0xB8860B);
inline constexpr Color kDiamond = Color::Hex(0x55D6F0);
inline constexpr Color kCoca = Color::Hex(0xE8553A);  // the third currency, warnings
inline constexpr Color kDisabled = Color::Hex(0xA7B0C2);
inline constexpr Color kShade = Color(0.05f, 0.07f, 0.12f, 0.55f);  // behind popups

// Sizes in canvas units (720 x 1280 design).
inline constexpr float kCorner = 24;
inline constexpr float kButtonHeight = 96;  // well above the 48 dp finger minimum
inline constexpr int kTitleSize = 44;
inline constexpr int kBodySize = 32;
inline constexpr int kSmallSize = 26;

}  // namespace mm::Theme
