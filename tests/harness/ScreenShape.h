#pragma once
// Playing on phones of other shapes: a screen's size and insets, switched to in a booted game,
// and where a HUD element is drawn on it.

#include "engine/render/Rect.h"
#include "engine/ui/Canvas.h"
#include "tests/harness/GameHarness.h"

#include <glm/vec2.hpp>

namespace mm {

class RectTransform;

struct ScreenShape {
    const char* name;
    glm::ivec2 size;
    EdgeInsets insets;
};

// The designed screen and the shapes of phones and tablets around it.
inline const ScreenShape kPhoneShapes[] = {
    {"designed", {720, 1280}, {}},
    {"notched", {1080, 2340}, {0, 132, 0, 60}},
    {"tallest", {1080, 2520}, {0, 100, 0, 48}},
    {"short", {1080, 1920}, {}},
    {"tablet", {1200, 1600}, {}},
};

// The renderer, the canvases and the pointer take the screen's size and insets; two frames let
// the layout follow.
void UseScreen(GameHarness& game, const ScreenShape& screen);
// Window pixel rectangle (origin top left) of a HUD element.
Rect WindowRect(const RectTransform* rect);

}  // namespace mm
