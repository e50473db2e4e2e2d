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

// The renderer, the canvases and the pointer take the screen's size and insets; two frames let
// the layout follow.
void UseScreen(GameHarness& game, const ScreenShape& screen);
// Window pixel rectangle (origin top left) of a HUD element.
Rect WindowRect(const RectTransform* rect);

}  // namespace mm
