/*
 * Recolours a tab's face to show selection, doing nothing without a face.
 */
#include "src/parkingdata/StoreTab.h"

#include "engine/ui/Image.h"

namespace mm::Orvane {

void StoreTab::SetSelected(bool isSelected) {
    if (face) face->SetColor(isSelected ? selectedColor : neutralColor);
}

}  // namespace mm::Orvane
