#pragma once
// PopupKit: the pieces every feature popup of the merge game is made of — a holder that carries
// the popup's components, a dimmed full-screen root with a rounded card, a title ribbon, a bar,
// and buttons that play the tap sound.

#include "engine/render/Color.h"

#include <glm/vec2.hpp>

#include <functional>
#include <string>

namespace mm {

class Button;
class GameObject;
class Image;
class Text;
class Transform;

struct PopupFrame {
    GameObject* holder = nullptr;  // stays active; carries the manager and the view
    GameObject* root = nullptr;    // shown while the popup is open
    GameObject* panel = nullptr;   // the card that pops in
    Text* title = nullptr;
};

struct PopupKit {
    // A card of `size` centred in the safe area, over a shade that takes every press.
    static PopupFrame MakeFrame(Transform* canvasRoot, const std::string& name, glm::vec2 size,
                                const Color& ribbon);
    // A button that plays the tap sound, then runs `action`.
    static Button* MakeTapButton(Transform* parent, const std::string& name, glm::vec2 anchor,
                                 glm::vec2 position, glm::vec2 size, const Color& color,
                                 std::function<void()> action);
    static Text* ButtonLabel(Button* button);
    // The round close control in the card's top right corner.
    static Button* MakeCloseButton(Transform* panel, std::function<void()> action);
    // A horizontal bar with its caption on the left; returns the filled image.
    static Image* MakeBar(Transform* parent, const std::string& name, float y, const Color& color,
                          Text** caption);
};

}  // namespace mm
