#pragma once
// Looking at the running merge scene from its tests: objects below a popup, the texts shown on
// them, where they are on the screen, and pictures for people to look at.

#include "tests/harness/GameHarness.h"

#include <glm/vec2.hpp>

#include <string>

namespace mm {

class Transform;

// The first object called `name` at or below `transform`, depth first.
Transform* FindBelow(Transform* transform, const std::string& name);
// The first object called `name` inside the scene object `popup`; null when either is missing.
Transform* FindInPopup(const char* popup, const char* name);
// Window pixel of that object's rectangle centre (the origin, with a test failure, if missing).
glm::vec2 PixelOfNamed(const char* popup, const char* name);
// Every text shown at or below that object, joined by " | " ("<no NAME>" when it is missing);
// the glyphs of currency icons are pictures, not texts, and are left out.
std::string ShownTexts(const char* popup, const char* name);
// The picture keys of the currency icons shown there ("icon_ads", ...), joined by " | ".
std::string ShownCurrencyIcons(const char* popup, const char* name);
// Writes the current frame to MM_SHOT_DIR/`file` (default: the test temp dir).
void SaveShot(GameHarness& game, const std::string& file);

}  // namespace mm
