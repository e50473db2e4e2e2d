#pragma once
// HudLinks: the HUD's calls into managers it cannot link: modules that build on the HUD
// themselves (the feature popups, missions, the parking mode) and what the board does not offer
// yet. Each entry is filled by that module or by the scene that holds both; an empty entry is
// skipped, exactly as when that manager does not exist.

#include "src/features/hud/HudFeature.h"

#include <array>
#include <functional>

namespace mm {

struct HudLinks {
    // Board: leave for a parking mode (0 = the current path-drawing level, else the puzzle).
    std::function<void(int mode)> OpenParkingCarMode;
    // Parking puzzle: index of its current level (shown one-based).
    std::function<int()> CurrentParkingLevelId;
    // A tap box was obtained: the mission event "tap on box".
    std::function<void()> PostMissionTapOnBox;
    // Opens the feature's popup when its manager exists.
    std::array<std::function<void()>, kHudFeatureCount> OpenFeature;
};

}  // namespace mm
