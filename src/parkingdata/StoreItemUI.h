#pragma once
// StoreItemUI: one cell of a store page — the product's picture (white when unlocked, a tinted
// silhouette when locked, a question mark for coming-soon cells) inside an outline that marks
// the selected product and the roulette's highlight.

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"

namespace mm {
class Image;
class StoreProduct;
}  // namespace mm

namespace mm::Orvane {

class StoreItemUI : public Component {
public:
    Color outlineColorNeutral = Color::Hex(0xC9D2E6);
    Color outlineColorSelected = Color::Hex(0x4CC46B);
    Color lockedImageColor = Color(0.18f, 0.22f, 0.32f, 0.85f);
    Ref<Image> productImage;
    Ref<Image> outlineImage;
    Ref<GameObject> questionMarkObject;
    StoreProduct* ProductRef = nullptr;

    // Raised when the cell is tapped.
    Event<StoreItemUI*> OnTapped;

    // Shows the product's state: picture, lock and whether it is the selected one.
    void Refresh(int selectedId);
    // The roulette's highlight (outline in the selected colour) or none.
    void SetHighlighted(bool isHighlighted);
    // Called by the cell's button.
    void Tap() { OnTapped.Invoke(this); }

    bool WantsUpdate() const override { return false; }
};

}  // namespace mm::Orvane
