#pragma once
// Small builders for interface objects in scene code: a canvas, a rectangle, a panel, a label,
// a caption, a button.

#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <glm/vec2.hpp>

#include <string>

namespace mm {

// The anchor of anything placed around the middle of its parent.
inline constexpr glm::vec2 kCentre{0.5f, 0.5f};

class Canvas;

// A screen-space canvas matching the designed 720 × 1280 screen.
Canvas* MakeCanvas(const std::string& name, int sortOrder, Transform* parent = nullptr);
// A rectangle anchored in its parent; a zero-size element stretches to the anchors.
RectTransform* MakeRect(Transform* parent, const std::string& name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                        glm::vec2 position = {0, 0}, glm::vec2 size = {0, 0});
RectTransform* MakeStretched(Transform* parent, const std::string& name);
Image* MakePanel(Transform* parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                 glm::vec2 size, const Color& color, float cornerRadius = 0);
Text* MakeLabel(Transform* parent, const std::string& name, const std::string& text, int fontSize,
                const Color& color, glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
// A bold caption centred on `position` that shrinks to fit its box; its text is set later.
Text* MakeCaption(Transform* parent, const std::string& name, int fontSize, const Color& color,
                  glm::vec2 position, glm::vec2 size);
// A rounded button with a centred label in the theme's style; its pressed look darkens it.
Button* MakeButton(Transform* parent, const std::string& name, const std::string& label, glm::vec2 anchor,
                   glm::vec2 position, glm::vec2 size, const Color& color);
// A full-screen dimmed layer that takes every press (behind a popup).
Image* MakeShade(Transform* parent, const std::string& name);

// The text (or the button's label, made with a fallback text) follows the chosen language's
// text for `key`.
Text* WithTextKey(Text* text, const char* key);
Button* WithTextKey(Button* button, const char* key);

}  // namespace mm
