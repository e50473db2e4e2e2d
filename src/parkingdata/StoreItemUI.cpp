/*
 * Draws one store cell from its product's current state. Refresh picks the picture and its tint
 * from the lock state, then hands the outline to SetHighlighted, which can also be called alone to
 * move the highlight without redrawing the picture.
 */
#include "src/parkingdata/StoreItemUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "src/parkingdata/SkinIcons.h"
#include "src/parkingdata/StoreProduct.h"

namespace mm::Orvane {

void StoreItemUI::Refresh(int selectedId) {
    if (!ProductRef || !productImage || !outlineImage) {
        Log::Error("Store Items is not initialized.");
        return;
    }
    const bool isUnlocked = ProductRef->IsUnlocked();
    const std::optional<Sprite> picture = SkinIcons::Get(*ProductRef, !isUnlocked);
    productImage->SetSprite(picture);
    productImage->SetColor(isUnlocked ? Color::White() : lockedImageColor);
    productImage->GetGameObject()->SetActive(picture.has_value());
    if (questionMarkObject) questionMarkObject->SetActive(!picture.has_value());
    // A locked product is never marked here, even if its id is the selected one.
    SetHighlighted(isUnlocked && ProductRef->id == selectedId);
}

void StoreItemUI::SetHighlighted(bool isHighlighted) {
    if (!outlineImage) return;
    outlineImage->SetBorder(isHighlighted ? outlineColorSelected : outlineColorNeutral,
                            isHighlighted ? 8.f : 4.f);
}

}  // namespace mm::Orvane
