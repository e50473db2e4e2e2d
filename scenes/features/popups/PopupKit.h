#pragma once
// PopupKit: the pieces every feature popup of the merge game is made of — a holder that carries
// the popup's components, a dimmed full-screen root with a rounded card, a title ribbon, a bar,
// and buttons that play the tap sound.

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "src/data/CurrencyEnums.h"

#include <glm/vec2.hpp>

#include <functional>
#include <string>
#include <utility>

namespace mm {

class Button;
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
    // The same frame with its holder inactive until the builder shows it (see `Attach`), so the
    // components added meanwhile wake with the whole popup built.
    static PopupFrame BeginFrame(Transform* canvasRoot, const std::string& name, glm::vec2 size,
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
    // What a button costs, shown in it: the currency's icon before the label...
    static void AddLeadingIcon(Button* button, CurrencyEnums::CurrencyId currency);
    // ...or, under the label, a line with the icon and the returned caption (the price).
    static Text* AddCostLine(Button* button, CurrencyEnums::CurrencyId currency);
    // A small tag pinned over the top left corner of a button ("x2", "Free"); returns its caption.
    static Text* MakeCornerTag(Button* button, const std::string& name, const std::string& captionName,
                               float x, float width);

    // Adds the popup's manager and then its view to the inactive holder, binds the view to its
    // parts and the manager to the view, then shows the holder: both wake with the popup built.
    template <class Manager, class View>
    static std::pair<Manager*, View*> Attach(const PopupFrame& frame, const typename View::Parts& parts) {
        auto* manager = frame.holder->AddComponent<Manager>();
        auto* view = frame.holder->AddComponent<View>();
        view->Bind(parts);
        manager->SetView(view);
        frame.holder->SetActive(true);
        return {manager, view};
    }
};

}  // namespace mm
